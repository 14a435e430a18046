#pragma once
// CBim_DetailParmMap: typed parameters (BimDetailParm.h) under unsigned keys, in ascending
// key order, with operations that store strings, object handles, arrays, polylines and
// edges as combinations of them. The map owns its parameters; copies share nothing.
//
// The whole map writes itself to and reads itself from a byte archive:
//
//   map    int 1 (version); int entry count; the entries in ascending key order
//   entry  int key; the parameter
//
// On reading, the range of each key (BimDetailParmKeys.h) decides which parameter it
// holds, so a value must be stored under a key of its own kind: integers under integer
// keys, doubles under double keys, XYZ triples under XYZ keys, buffers, strings, handles
// and arrays under buffer, string or handle keys, polylines and edges under keys of no
// other range.
//
// Adding returns 0 and changes nothing when the key is already present, else 1. Getting
// returns 0 when the key is absent or holds a parameter of another type, else 1.

#include <map>

#include "data/BimDetailParm.h"
#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"
#include "host/mfc/CString.h"

class AcDbDatabase;
class AcDbPolyline;
class CGeBorder;
class CVqArchiveBase;

class VQ_EXPORT CBim_DetailParmMap {
  public:
    typedef std::map<unsigned int, CBim_DetailParm*> DetailParmMap;

    // Polylines keep their vertices under keys 20003 + i, which must stay in the XYZ range.
    static constexpr int kMaxPlineVertices = 9998;
    // Nested maps read from an archive may lie this many levels below the map read.
    static constexpr int kMaxReadDepth = 64;

    CBim_DetailParmMap() = default;
    CBim_DetailParmMap(const CBim_DetailParmMap& other);
    CBim_DetailParmMap& operator=(const CBim_DetailParmMap& other);

    // 1 when the archive took every item and every entry is of the kind its key reads back
    // as; the items are written in either case.
    virtual int SerializeImp(CVqArchiveBase& archive) const;
    // Replaces the contents with the map the archive holds. A damaged or truncated archive
    // gives 0 with the contents kept and GetReadError saying what was wrong.
    virtual int UnSerializeImp(const CVqArchiveBase& archive);
    // Declared after the archive operations, which keep the first places among the
    // virtual functions.
    virtual ~CBim_DetailParmMap();

    const DetailParmMap& GetDetailParmMap() const { return m_parms; }
    // Why the last read was refused, naming the key of each level; empty after a read that
    // succeeded.
    const CString& GetReadError() const { return m_readError; }

    // Stores a parameter the caller made; the map takes ownership when it returns 1. A
    // null parameter is refused.
    int AddValue(unsigned int key, CBim_DetailParm* parm);
    // The parameter, or null.
    CBim_DetailParm* GetValue(unsigned int key) const;

    int AddIntValue(unsigned int key, int value);
    int GetIntValue(unsigned int key, int& value) const;
    int GetIntValue(unsigned int key, long& value) const;
    int GetIntValue(unsigned int key, short& value) const;

    int AddDoubleValue(unsigned int key, double value);
    int GetDoubleValue(unsigned int key, double& value) const;

    int AddXYZValue(unsigned int key, double x, double y, double z);
    int AddXYZValue(unsigned int key, const AcGePoint3d& point);
    int AddXYZValue(unsigned int key, const AcGeVector3d& vector);
    int GetXYZValue(unsigned int key, double& x, double& y, double& z) const;
    int GetXYZValue(unsigned int key, AcGePoint3d& point) const;
    int GetXYZValue(unsigned int key, AcGeVector3d& vector) const;

    // A byte buffer holding the text.
    int AddStringValue(unsigned int key, const CString& text);
    int GetStringValue(unsigned int key, CString& text) const;

    // A byte buffer holding the archive's bytes. Getting writes them into `archive` as one
    // byte block and seeks it to its start; 0 also when the archive refuses them.
    int AddBufValue(unsigned int key, const CVqArchiveBase& archive);
    int GetBufValue(unsigned int key, CVqArchiveBase& archive) const;

    // The handle text of the id. Getting finds the id in `database`; 0 when it is not there.
    int AddRefHandleValue(unsigned int key, AcDbObjectId id);
    int GetRefHandleValue(AcDbDatabase* database, unsigned int key, AcDbObjectId& id) const;
    // "|" and the handle text of each id. Getting appends the ids found in `database`,
    // and gives 1 even when none is.
    int AddRefHandleValue(unsigned int key, const AcDbObjectIdArray& ids);
    int GetRefHandleValue(AcDbDatabase* database, unsigned int key, AcDbObjectIdArray& ids) const;

    // Texts of numbers with three decimals: "x,y;" per 2D point, "x,y,z;" per 3D point, the
    // number and ";" per double or integer. Getting appends to the array; a piece with too
    // few numbers is skipped.
    int AddArrayValue(unsigned int key, const AcGePoint2dArray& points);
    int AddArrayValue(unsigned int key, const AcGePoint3dArray& points);
    int AddArrayValue(unsigned int key, const AcGeDoubleArray& values);
    int AddArrayValue(unsigned int key, const AcGeIntArray& values);
    int GetArrayValue(unsigned int key, AcGePoint2dArray& points) const;
    int GetArrayValue(unsigned int key, AcGePoint3dArray& points) const;
    int GetArrayValue(unsigned int key, AcGeDoubleArray& values) const;
    int GetArrayValue(unsigned int key, AcGeIntArray& values) const;

    // A nested map: key 3 the vertex count, key 4 1 when closed, key 20003 + i vertex i,
    // key 10003 + i its bulge. A polyline of more than kMaxPlineVertices vertices, which
    // the archive could not give back, is refused; so is a stored count outside that limit.
    int AddPlineValue(unsigned int key, const AcDbPolyline& polyline);
    int GetPlineValue(unsigned int key, AcDbPolyline& polyline) const;

    // A nested map: key 10003 the bulge, keys 20003 and 20004 the begin and end point.
    int AddGeBorderValue(unsigned int key, const CGeBorder& edge);
    int GetGeBorderValue(unsigned int key, CGeBorder& edge) const;

  private:
    // The parameter under the key when it is of that class and type code, else null.
    template <typename Parm>
    const Parm* Find(unsigned int key, int parmType) const;
    const CBim_DetailParmMap* GetNestedMap(unsigned int key) const;
    int Refuse(const CString& why);
    CString DescribeRefusedEntry(unsigned int key, const CBim_DetailParm& parm,
                                 const CVqArchiveBase& archive) const;

    DetailParmMap m_parms;
    CString m_readError;
};
