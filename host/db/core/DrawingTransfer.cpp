#include "host/db/core/DrawingTransfer.h"

#include <algorithm>
#include <vector>

#include "host/db/core/AcDbObject.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

namespace vqdb {

struct DrawingTransfer {
    static Acad::ErrorStatus move(AcDbDatabase& source, AcDbDatabase& target,
                                  const HandleMap& handleOf, CString& message);
    static void giveNextHandle(AcDbDatabase& database, std::uint64_t handle) {
        database.m_handleForNext = handle;
    }
};

Acad::ErrorStatus DrawingTransfer::move(AcDbDatabase& source, AcDbDatabase& target,
                                        const HandleMap& handleOf, CString& message) {
    if (&source == &target || !target.m_stubs.empty()) {
        message = L"the database to read into holds objects already";
        return Acad::eWrongDatabase;
    }
    const std::vector<ObjectStub*> stubs = source.stubsInHandleOrder();

    // Everything is checked before anything changes.
    std::vector<std::uint64_t> handles(stubs.size());
    std::uint64_t previous = 0;
    for (std::size_t i = 0; i < stubs.size(); ++i) {
        const ObjectStub& stub = *stubs[i];
        const AcDbHandle from(stub.handle);
        if (stub.object != nullptr && ObjectAccess::isOpen(*stub.object)) {
            message.Format(L"object %ls (%ls) is open", from.toString().GetString(),
                           stub.object->isA()->name());
            return Acad::eWasOpenForWrite;
        }
        handles[i] = handleOf(from).value();
        if (handles[i] <= previous) {
            message.Format(L"object %ls would get handle %ls, not above %ls",
                           from.toString().GetString(),
                           AcDbHandle(handles[i]).toString().GetString(),
                           AcDbHandle(previous).toString().GetString());
            return Acad::eInvalidInput;
        }
        previous = handles[i];
    }

    // The stubs move whole, and the serial number goes with them: an old id (serial number
    // and stub index) that an object holds names the same stub in the target.
    std::swap(source.m_stubs, target.m_stubs);
    source.swapSerialNumbers(target);
    for (AcDbDatabase* database : {&source, &target}) {
        database->m_dense.clear();
        database->m_sparse.clear();
    }
    for (std::size_t i = 0; i < stubs.size(); ++i) {
        stubs[i]->database = &target;
        stubs[i]->handle = handles[i];
        target.indexStub(stubs[i]);
    }
    target.m_nextHandle = std::max(target.m_nextHandle, previous + 1);
    for (int root = 0; root < AcDbDatabase::kRootCount; ++root) {
        target.m_roots[root] = source.m_roots[root];
        source.m_roots[root].setNull();
    }
    target.m_clayer = source.m_clayer;
    target.m_celtype = source.m_celtype;
    source.m_clayer.setNull();
    source.m_celtype.setNull();
    return Acad::eOk;
}

Acad::ErrorStatus MoveDrawing(AcDbDatabase& source, AcDbDatabase& target, const HandleMap& handleOf,
                              CString& message) {
    return DrawingTransfer::move(source, target, handleOf, message);
}

HandleForNextObject::HandleForNextObject(AcDbDatabase& database, const AcDbHandle& handle)
    : m_database(database) {
    DrawingTransfer::giveNextHandle(database, handle.value());
}

HandleForNextObject::~HandleForNextObject() { DrawingTransfer::giveNextHandle(m_database, 0); }

}  // namespace vqdb
