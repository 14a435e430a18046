#include "support/arxbase/VqLayer.h"

#include <memory>

#include "host/db/core/AcDbSymbolTableRecords.h"

namespace {

// Fills `names` with the layers for which `state` holds.
template <class State>
int CollectLayers(AcDbDatabase* database, CStringArray& names, State state) {
    names.RemoveAll();
    AcDbLayerTable* table = nullptr;
    if (database == nullptr || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    AcDbLayerTableIterator* iterator = nullptr;
    table->newIterator(iterator);
    table->close();
    for (; !iterator->done(); iterator->step()) {
        AcDbLayerTableRecord* record = nullptr;
        if (iterator->getRecord(record, AcDb::kForRead) != Acad::eOk) continue;
        if (state(*record)) names.Add(record->name());
        record->close();
    }
    delete iterator;
    return 1;
}

// Applies `change` to each named layer opened for write.
template <class Change>
int ChangeLayers(AcDbDatabase* database, const CStringArray& names, Change change) {
    AcDbLayerTable* table = nullptr;
    if (database == nullptr || database->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    int result = 1;
    for (int i = 0; i < names.GetSize(); ++i) {
        AcDbLayerTableRecord* record = nullptr;
        if (!table->has(names.GetAt(i))) continue;
        if (table->getAt(names.GetAt(i), record, AcDb::kForWrite) != Acad::eOk) {
            result = 0;
            continue;
        }
        if (change(*record) != Acad::eOk) result = 0;
        record->close();
    }
    table->close();
    return result;
}

}  // namespace

int VqLayer::HasLayer(AcDbDatabase* database, const wchar_t* name) {
    return GetLayerId(database, name).isNull() ? 0 : 1;
}

AcDbObjectId VqLayer::GetLayerId(AcDbDatabase* database, const wchar_t* name) {
    AcDbObjectId id;
    AcDbLayerTable* table = nullptr;
    if (database == nullptr || name == nullptr ||
        database->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return id;
    if (table->getAt(name, id) != Acad::eOk) id.setNull();
    table->close();
    return id;
}

int VqLayer::CreateNewLayer(AcDbDatabase* database, const wchar_t* name, const AcCmColor& color,
                            AcDbObjectId linetypeId, AcDbObjectId& layerId, int makeCurrent) {
    AcDbLayerTable* table = nullptr;
    if (database == nullptr || name == nullptr ||
        database->getLayerTable(table, AcDb::kForRead) != Acad::eOk)
        return 0;
    Acad::ErrorStatus status = Acad::eOk;
    if (table->getAt(name, layerId) != Acad::eOk) {
        auto record = std::make_unique<AcDbLayerTableRecord>();
        status = record->setName(name);
        record->setColor(color);
        record->setLinetypeObjectId(linetypeId.isNull() ? database->continuousLinetype()
                                                        : linetypeId);
        if (status == Acad::eOk) status = table->upgradeOpen();
        if (status == Acad::eOk) status = table->add(layerId, record.get());
        if (status == Acad::eOk) record.release()->close();
    }
    table->close();
    if (status == Acad::eOk && makeCurrent != 0) status = database->setClayer(layerId);
    return status == Acad::eOk ? 1 : 0;
}

int VqLayer::GetLayersLocked(AcDbDatabase* database, CStringArray& names) {
    return CollectLayers(database, names,
                         [](const AcDbLayerTableRecord& layer) { return layer.isLocked(); });
}

int VqLayer::GetLayersFreeze(AcDbDatabase* database, CStringArray& names) {
    return CollectLayers(database, names,
                         [](const AcDbLayerTableRecord& layer) { return layer.isFrozen(); });
}

int VqLayer::LockLayer(AcDbDatabase* database, const CStringArray& names, int on) {
    return ChangeLayers(database, names, [on](AcDbLayerTableRecord& layer) {
        layer.setIsLocked(on != 0);
        return Acad::eOk;
    });
}

int VqLayer::FreezeLayer(AcDbDatabase* database, const CStringArray& names, int on) {
    return ChangeLayers(database, names,
                        [on](AcDbLayerTableRecord& layer) { return layer.setIsFrozen(on != 0); });
}
