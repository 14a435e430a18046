#include "host/db/core/AcDbIdMapping.h"

Acad::ErrorStatus AcDbIdMapping::assign(const AcDbIdPair& pair) {
    if (pair.key().isNull()) return Acad::eNullObjectId;
    const auto found = m_byKey.emplace(pair.key().stub(), m_pairs.size());
    if (found.second) {
        m_pairs.push_back(pair);
    } else {
        m_pairs[found.first->second] = pair;
    }
    return Acad::eOk;
}

bool AcDbIdMapping::compute(AcDbIdPair& pair) const {
    const auto found = m_byKey.find(pair.key().stub());
    if (found == m_byKey.end()) return false;
    pair = m_pairs[found->second];
    return true;
}

bool AcDbIdMapping::del(AcDbObjectId key) {
    const auto found = m_byKey.find(key.stub());
    if (found == m_byKey.end()) return false;
    const std::size_t index = found->second;
    m_byKey.erase(found);
    m_pairs.erase(m_pairs.begin() + static_cast<long>(index));
    for (auto& entry : m_byKey) {
        if (entry.second > index) --entry.second;
    }
    return true;
}

void AcDbIdMapping::reset(AcDbDatabase* origDb, AcDbDatabase* destDb,
                          AcDb::DuplicateRecordCloning duplicateRecords) {
    m_pairs.clear();
    m_byKey.clear();
    m_origDb = origDb;
    m_destDb = destDb;
    m_duplicateRecords = duplicateRecords;
}

bool AcDbIdMappingIter::getMap(AcDbIdPair& pair) const {
    if (done()) return false;
    pair = m_mapping.pairs()[m_position];
    return true;
}
