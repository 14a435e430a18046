/*
 * Moves a drawing into another database by writing each object's fields to a memory filer and
 * reading them into a new object of the same class, with handles mapped by the caller's function.
 * Roots, current layer and linetype, and the handle seed follow once all objects are across. The
 * first failure returns at once, leaving the objects moved so far in the target.
 */
#include "host/db/dxf/DrawingTransfer.h"

#include "host/db/core/AcDbMemoryDwgFiler.h"
#include "host/db/core/OpenedForFiling.h"
#include "host/rx/AcRxClass.h"

Acad::ErrorStatus vqdb::MoveDrawing(AcDbDatabase& source, AcDbDatabase& target,
                                    const HandleMap& handleOf, CString& message) {
    std::uint64_t seed = target.handseed().value();
    const auto translate = [&](const AcDbObjectId& id, AcDb::ReferenceType = AcDb::kSoftPointerRef) {
        if (id.isNull() || id.database() != &source) return AcDbObjectId();
        const AcDbHandle handle = handleOf(id.handle());
        AcDbObjectId moved;
        // Asks for the id to be created if absent, so a reference may name an object that is moved
        // later.
        target.getAcDbObjectId(moved, true, handle);
        // Keeps the seed above every handle used: 2F with a seed of 20 raises it to 30.
        if (handle.value() >= seed) seed = handle.value() + 1;
        return moved;
    };
    AcDbMemoryDwgFiler filer(AcDb::kFileFiler, &target);
    filer.setIdTranslation(translate);

    AcDbObjectIdArray ids;
    source.getObjectIds(ids);
    for (const AcDbObjectId& id : ids) {
        const OpenedForFiling object(id);
        const AcDbHandle handle = handleOf(id.handle());
        const auto fail = [&](const wchar_t* doing, Acad::ErrorStatus status) {
            message.Format(L"object %ls (%ls) could not be %ls: %ls", handle.toString().GetString(),
                           object.status() == Acad::eOk ? object->isA()->name() : L"?", doing,
                           acadErrorStatusText(status));
            return status;
        };
        if (object.status() != Acad::eOk) return fail(L"opened", object.status());
        filer.clear();
        Acad::ErrorStatus status = object->dwgOutFields(&filer);
        filer.rewind();
        AcDbObject* moved = AcDbObject::cast(object->isA()->create());
        AcDbObjectId movedId;
        if (status == Acad::eOk && moved == nullptr) status = Acad::eNotApplicable;
        if (status == Acad::eOk) status = target.addAcDbObjectWithHandle(movedId, moved, handle);
        if (status != Acad::eOk) {
            // Deleted here only because the target has not taken it; once added, it is closed
            // instead.
            delete moved;
            return fail(L"moved", status);
        }
        if (handle.value() >= seed) seed = handle.value() + 1;
        status = moved->dwgInFields(&filer);
        moved->close();
        if (status != Acad::eOk) return fail(L"moved", status);
    }
    for (int root = 0; root < AcDbDatabase::kRootCount; ++root) {
        const auto which = static_cast<AcDbDatabase::RootObject>(root);
        target.setRootId(which, translate(source.rootId(which)));
    }
    if (const AcDbObjectId layer = translate(source.clayer()); layer.isValid())
        target.setClayer(layer);
    if (const AcDbObjectId linetype = translate(source.celtype()); linetype.isValid())
        target.setCeltype(linetype);
    // Set last, because translating the roots and current settings can still raise the seed.
    target.setHandseed(AcDbHandle(seed));
    return Acad::eOk;
}
