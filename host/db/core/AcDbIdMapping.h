#pragma once
// The id pairs of a deep or wblock clone: each source id (key) with the id of its copy
// (value), whether it was cloned and whether it was asked for (primary) rather than
// cloned because an object asked for owns or names it. Pairs keep the order they were
// assigned in.

#include <unordered_map>
#include <vector>

#include "host/db/core/AcDb.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/rx/AcadErrorStatus.h"

class AcDbDatabase;

class AcDbIdPair {
  public:
    AcDbIdPair() = default;
    AcDbIdPair(AcDbObjectId key, AcDbObjectId value, bool isCloned, bool isPrimary = false,
               bool isOwnerXlated = true)
        : m_key(key), m_value(value), m_isCloned(isCloned), m_isPrimary(isPrimary),
          m_isOwnerXlated(isOwnerXlated) {}

    AcDbObjectId key() const { return m_key; }
    AcDbObjectId value() const { return m_value; }
    bool isCloned() const { return m_isCloned; }
    bool isPrimary() const { return m_isPrimary; }
    bool isOwnerXlated() const { return m_isOwnerXlated; }
    void setKey(AcDbObjectId key) { m_key = key; }
    void setValue(AcDbObjectId value) { m_value = value; }
    void setIsCloned(bool isCloned) { m_isCloned = isCloned; }
    void setIsPrimary(bool isPrimary) { m_isPrimary = isPrimary; }
    void setIsOwnerXlated(bool isOwnerXlated) { m_isOwnerXlated = isOwnerXlated; }

  private:
    AcDbObjectId m_key;
    AcDbObjectId m_value;
    bool m_isCloned = false;
    bool m_isPrimary = false;
    bool m_isOwnerXlated = true;
};

class AcDbIdMapping {
  public:
    AcDbIdMapping() = default;

    // Adds the pair, or replaces the pair of the same key where it stands.
    Acad::ErrorStatus assign(const AcDbIdPair& pair);
    // Fills in the pair of pair.key(); false when there is none.
    bool compute(AcDbIdPair& pair) const;
    // Removes the pair of the key; false when there is none.
    bool del(AcDbObjectId key);

    AcDbDatabase* origDb() const { return m_origDb; }
    AcDbDatabase* destDb() const { return m_destDb; }
    AcDb::DuplicateRecordCloning duplicateRecordCloning() const { return m_duplicateRecords; }

    // For the cloning operations: empties the pairs and names the databases and the rule
    // of one clone.
    void reset(AcDbDatabase* origDb, AcDbDatabase* destDb,
               AcDb::DuplicateRecordCloning duplicateRecords);
    const std::vector<AcDbIdPair>& pairs() const { return m_pairs; }

  private:
    std::vector<AcDbIdPair> m_pairs;
    std::unordered_map<const vqdb::ObjectStub*, std::size_t> m_byKey;
    AcDbDatabase* m_origDb = nullptr;
    AcDbDatabase* m_destDb = nullptr;
    AcDb::DuplicateRecordCloning m_duplicateRecords = AcDb::kDrcIgnore;
};

// Walks the pairs of a mapping in their order.
class AcDbIdMappingIter {
  public:
    explicit AcDbIdMappingIter(const AcDbIdMapping& mapping) : m_mapping(mapping) {}

    void start() { m_position = 0; }
    bool done() const { return m_position >= m_mapping.pairs().size(); }
    bool next() {
        if (!done()) ++m_position;
        return !done();
    }
    bool getMap(AcDbIdPair& pair) const;

  private:
    const AcDbIdMapping& m_mapping;
    std::size_t m_position = 0;
};
