/*
 * Keeps typed parameters in a sorted map of owned raw pointers and turns the whole map into
 * archive items and back. Writing walks the entries and lets each parameter write itself. Reading
 * picks the parameter class from the key, lets it read itself, and gathers the entries in a
 * temporary map that is swapped in only after the last one succeeds. A nested map is read through
 * its parameter by the same function, so a counter shared by the running reads limits the depth.
 * The typed getters look up through Find, and the typed adders store through AddNew.
 */
#include "data/BimDetailParmMap.h"

#include <memory>

#include "data/BimDetailParmKeys.h"
#include "host/mfc/WideFormat.h"
#include "support/baseclass/VqArchiveBase.h"

namespace {

constexpr int kVersion = 1;

// How many maps are being read, one inside the other (the host has one thread).
thread_local int g_readDepth = 0;

// Counts one running read for as long as the object lives, so every return path of the read, early
// ones included, lowers the count again.
class ReadDepth {
  public:
    ReadDepth() { ++g_readDepth; }
    ~ReadDepth() { --g_readDepth; }
    ReadDepth(const ReadDepth&) = delete;
    ReadDepth& operator=(const ReadDepth&) = delete;
    // Levels below the map read first.
    int Below() const { return g_readDepth - 1; }
};

// The caller owns the new parameter. It is chosen before its record is read, so a record of
// another type code is refused by the parameter itself.
CBim_DetailParm* MakeParmForKey(unsigned int key) {
    switch (BimDetailParm::ParmTypeOfKey(key)) {
        case CBim_DetailParm::kIntType:
            return new CBim_DetailParm_Int();
        case CBim_DetailParm::kDoubleType:
            return new CBim_DetailParm_Double();
        case CBim_DetailParm::kXYZType:
            return new CBim_DetailParm_XYZ();
        case CBim_DetailParm::kBufType:
            return new CBim_DetailParm_Buf();
        default:
            return new CBim_DetailParm_ParmMap();
    }
}

}  // namespace

CBim_DetailParmMap::CBim_DetailParmMap(const CBim_DetailParmMap& other)
    : m_readError(other.m_readError) {
    for (const auto& [key, parm] : other.m_parms) {
        // Holds the clone until the map has its pointer, so a failing insertion does not leak it.
        std::unique_ptr<CBim_DetailParm> copy(parm->Clone());
        m_parms.emplace(key, copy.get());
        copy.release();
    }
}

CBim_DetailParmMap& CBim_DetailParmMap::operator=(const CBim_DetailParmMap& other) {
    if (this == &other) return *this;
    // All cloning happens before this map changes. After the swaps the old parameters belong to
    // `copy`, whose destructor deletes them.
    CBim_DetailParmMap copy(other);
    std::swap(m_parms, copy.m_parms);
    std::swap(m_readError, copy.m_readError);
    return *this;
}

CBim_DetailParmMap::~CBim_DetailParmMap() {
    for (auto& entry : m_parms) delete entry.second;
}

int CBim_DetailParmMap::SerializeImp(CVqArchiveBase& archive) const {
    int written = archive.WriteInt(kVersion) && archive.WriteInt(static_cast<int>(m_parms.size()));
    for (const auto& [key, parm] : m_parms) {
        // The write stands to the left of && so that it still runs after an earlier failure; the
        // other way round, the remaining items would be left out.
        written = archive.WriteInt(static_cast<int>(key)) && written;
        written = parm->SerializeImp(archive) && written;
        // Written anyway, but a reader would take the key for another kind of value.
        if (parm->GetParmType() != BimDetailParm::ParmTypeOfKey(key)) written = 0;
    }
    return written;
}

int CBim_DetailParmMap::UnSerializeImp(const CVqArchiveBase& archive) {
    const ReadDepth depth;
    // The map read first is at 0, so a map 64 levels below it is still read and one at 65 is
    // refused before it takes anything from the archive.
    if (depth.Below() > kMaxReadDepth) {
        return Refuse(vqmfc::FormatWide(L"maps nested more than %d levels deep", kMaxReadDepth));
    }
    int version = 0;
    int count = 0;
    if (!archive.ReadInt(version) || !archive.ReadInt(count)) {
        return Refuse(archive.GetErrorMessage());
    }
    // Only the sign is checked. A count larger than the archive can fill ends in a refused read
    // inside the loop.
    if (count < 0) return Refuse(vqmfc::FormatWide(L"a negative entry count %d", count));

    // Entries collect here, so that a refusal at any entry leaves m_parms untouched and the
    // destructor of `read` deletes what was read so far.
    CBim_DetailParmMap read;
    for (int i = 0; i < count; ++i) {
        int signedKey = 0;
        if (!archive.ReadInt(signedKey)) return Refuse(archive.GetErrorMessage());
        const unsigned int key = static_cast<unsigned int>(signedKey);
        std::unique_ptr<CBim_DetailParm> parm(MakeParmForKey(key));
        if (!parm->UnSerializeImp(archive)) {
            return Refuse(DescribeRefusedEntry(key, *parm, archive));
        }
        // A repeated key is refused, not overwritten. The new parameter is then still owned by
        // `parm`, which is why the release comes only after this test.
        if (!read.AddValue(key, parm.get())) {
            return Refuse(vqmfc::FormatWide(L"key %u: a second entry", key));
        }
        parm.release();
    }
    // The former contents move into `read` and are deleted with it on return.
    std::swap(m_parms, read.m_parms);
    m_readError.Empty();
    return 1;
}

// Records the reason and gives the 0 that the reading function returns; the parameters stay as
// they are.
int CBim_DetailParmMap::Refuse(const CString& why) {
    m_readError = why;
    return 0;
}

// The order of the tests matters: a nested map knows the exact entry that failed, so its message
// goes first, and the archive's own error comes before a guess from the type codes. Each level
// puts its key in front, so integer key 7 failing inside nested key 61000 reads "key 61000: key 7:
// ...".
CString CBim_DetailParmMap::DescribeRefusedEntry(unsigned int key, const CBim_DetailParm& parm,
                                                 const CVqArchiveBase& archive) const {
    const auto* nested = dynamic_cast<const CBim_DetailParm_ParmMap*>(&parm);
    CString why;
    if (nested != nullptr && nested->GetValue() != nullptr) {
        why = nested->GetValue()->GetReadError();
    } else if (archive.GetStatus() != CVqArchiveBase::Status::kOk) {
        why = archive.GetErrorMessage();
    } else if (parm.GetParmType() != BimDetailParm::ParmTypeOfKey(key)) {
        why = vqmfc::FormatWide(L"a value of type %d where the key holds type %d",
                                parm.GetParmType(), BimDetailParm::ParmTypeOfKey(key));
    } else {
        why = L"a byte block longer than the rest of the archive, or of negative length";
    }
    return vqmfc::FormatWide(L"key %u: %ls", key, why.GetString());
}

// On 0 the caller still owns the parameter, because emplace leaves an existing entry alone.
int CBim_DetailParmMap::AddValue(unsigned int key, CBim_DetailParm* parm) {
    if (parm == nullptr) return 0;
    return m_parms.emplace(key, parm).second ? 1 : 0;
}

CBim_DetailParm* CBim_DetailParmMap::GetValue(unsigned int key) const {
    const auto found = m_parms.find(key);
    return found == m_parms.end() ? nullptr : found->second;
}

// Both checks are needed: the type code can be changed by the base class's read, and a caller's
// own class may carry a code without being the class asked for. The cast gives null in that case.
template <typename Parm>
const Parm* CBim_DetailParmMap::Find(unsigned int key, int parmType) const {
    const CBim_DetailParm* parm = GetValue(key);
    if (parm == nullptr || parm->GetParmType() != parmType) return nullptr;
    return dynamic_cast<const Parm*>(parm);
}

const CBim_DetailParmMap* CBim_DetailParmMap::GetNestedMap(unsigned int key) const {
    const auto* parm = Find<CBim_DetailParm_ParmMap>(key, CBim_DetailParm::kParmMapType);
    return parm != nullptr ? parm->GetValue() : nullptr;
}

// ---- Values of one parameter ---------------------------------------------------------------

namespace {

template <typename Parm, typename... Values>
int AddNew(CBim_DetailParmMap& map, unsigned int key, const Values&... values) {
    // Tested before anything is made, because the pointer is released in the call to AddValue and
    // a refusal there would leave it without an owner.
    if (map.GetValue(key) != nullptr) return 0;
    auto parm = std::make_unique<Parm>();
    parm->SetValue(values...);
    return map.AddValue(key, parm.release());
}

}  // namespace

int CBim_DetailParmMap::AddIntValue(unsigned int key, int value) {
    return AddNew<CBim_DetailParm_Int>(*this, key, value);
}

int CBim_DetailParmMap::GetIntValue(unsigned int key, int& value) const {
    const auto* parm = Find<CBim_DetailParm_Int>(key, CBim_DetailParm::kIntType);
    if (parm == nullptr) return 0;
    value = parm->GetValue();
    return 1;
}

// Goes through the int overload, so `value` is untouched when that gives 0.
int CBim_DetailParmMap::GetIntValue(unsigned int key, long& value) const {
    int stored = 0;
    if (!GetIntValue(key, stored)) return 0;
    value = stored;
    return 1;
}

int CBim_DetailParmMap::GetIntValue(unsigned int key, short& value) const {
    int stored = 0;
    if (!GetIntValue(key, stored)) return 0;
    // Only the low 16 bits survive: a stored 70000 comes out as 4464.
    value = static_cast<short>(stored);
    return 1;
}

int CBim_DetailParmMap::AddDoubleValue(unsigned int key, double value) {
    return AddNew<CBim_DetailParm_Double>(*this, key, value);
}

int CBim_DetailParmMap::GetDoubleValue(unsigned int key, double& value) const {
    const auto* parm = Find<CBim_DetailParm_Double>(key, CBim_DetailParm::kDoubleType);
    if (parm == nullptr) return 0;
    value = parm->GetValue();
    return 1;
}

int CBim_DetailParmMap::AddXYZValue(unsigned int key, double x, double y, double z) {
    return AddNew<CBim_DetailParm_XYZ>(*this, key, x, y, z);
}

int CBim_DetailParmMap::AddXYZValue(unsigned int key, const AcGePoint3d& point) {
    return AddXYZValue(key, point.x, point.y, point.z);
}

int CBim_DetailParmMap::AddXYZValue(unsigned int key, const AcGeVector3d& vector) {
    return AddXYZValue(key, vector.x, vector.y, vector.z);
}

int CBim_DetailParmMap::GetXYZValue(unsigned int key, double& x, double& y, double& z) const {
    const auto* parm = Find<CBim_DetailParm_XYZ>(key, CBim_DetailParm::kXYZType);
    if (parm == nullptr) return 0;
    parm->GetValue(x, y, z);
    return 1;
}

int CBim_DetailParmMap::GetXYZValue(unsigned int key, AcGePoint3d& point) const {
    // The coordinates are passed by reference, so the point is filled in place and keeps its
    // values when the result is 0.
    return GetXYZValue(key, point.x, point.y, point.z);
}

int CBim_DetailParmMap::GetXYZValue(unsigned int key, AcGeVector3d& vector) const {
    return GetXYZValue(key, vector.x, vector.y, vector.z);
}

int CBim_DetailParmMap::AddStringValue(unsigned int key, const CString& text) {
    return AddNew<CBim_DetailParm_Buf>(*this, key, text);
}

// Strings, handle texts and archive bytes share one parameter class, so any of them can be fetched
// here as text.
int CBim_DetailParmMap::GetStringValue(unsigned int key, CString& text) const {
    const auto* parm = Find<CBim_DetailParm_Buf>(key, CBim_DetailParm::kBufType);
    if (parm == nullptr) return 0;
    parm->GetValue(text);
    return 1;
}

int CBim_DetailParmMap::AddBufValue(unsigned int key, const CVqArchiveBase& archive) {
    return AddNew<CBim_DetailParm_Buf>(*this, key, archive);
}

int CBim_DetailParmMap::GetBufValue(unsigned int key, CVqArchiveBase& archive) const {
    const auto* parm = Find<CBim_DetailParm_Buf>(key, CBim_DetailParm::kBufType);
    if (parm == nullptr) return 0;
    const int written = archive.WriteBytes(parm->GetBuffer(), parm->GetBufferSize());
    // Runs after a refused write too; the result still reports the write.
    archive.SeekToStart();
    return written;
}
