#pragma once
// The typed parameters of the detail parameter map (BimDetailParmMap.h). Each writes itself
// to and reads itself from a byte archive:
//
//   header     int 1 (version); int type code
//   integer    header; int 1; int value
//   double     header; int 1; double value
//   XYZ        header; int 1; double x; double y; double z
//   buffer     header; int 1; long length; the bytes
//   nested map header; int 1; the map
//
// The serialisation functions return 1 when the archive took or gave every item, else 0.
// A parameter refuses to read a record of another type code, and a buffer a length that
// is negative or longer than the rest of the archive.

#include <memory>

#include "frame/VqExport.h"
#include "host/mfc/CString.h"

class CBim_DetailParmMap;
class CVqArchiveBase;

class VQ_EXPORT CBim_DetailParm {
  public:
    static constexpr int kIntType = 1;
    static constexpr int kDoubleType = 2;
    static constexpr int kXYZType = 3;
    static constexpr int kBufType = 4;
    static constexpr int kParmMapType = 5;

    CBim_DetailParm() = default;
    virtual ~CBim_DetailParm() = default;
    // The header.
    virtual int SerializeImp(CVqArchiveBase& archive) const;
    // The header; the type code read becomes this parameter's type.
    virtual int UnSerializeImp(const CVqArchiveBase& archive);
    // A copy of the same class that shares nothing with this one; copies of a map use it,
    // so a parameter class made by a caller overrides it to be copied whole.
    virtual CBim_DetailParm* Clone() const;

    int GetParmType() const { return ParmType; }

  protected:
    explicit CBim_DetailParm(int parmType) : ParmType(parmType) {}
    CBim_DetailParm(const CBim_DetailParm&) = default;
    CBim_DetailParm& operator=(const CBim_DetailParm&) = default;

    // The header and the value's own version. Reading gives 0 also when the type code read
    // is not `ownType`, the code of the class that reads.
    int SerializeHead(CVqArchiveBase& archive) const;
    int UnSerializeHead(const CVqArchiveBase& archive, int ownType);

    int ParmType = kIntType;
};

class VQ_EXPORT CBim_DetailParm_Int : public CBim_DetailParm {
  public:
    CBim_DetailParm_Int() : CBim_DetailParm(kIntType) {}
    int SerializeImp(CVqArchiveBase& archive) const override;
    int UnSerializeImp(const CVqArchiveBase& archive) override;
    CBim_DetailParm* Clone() const override;

    void SetValue(int value) { m_value = value; }
    int GetValue() const { return m_value; }

  private:
    int m_value = 0;
};

class VQ_EXPORT CBim_DetailParm_Double : public CBim_DetailParm {
  public:
    CBim_DetailParm_Double() : CBim_DetailParm(kDoubleType) {}
    int SerializeImp(CVqArchiveBase& archive) const override;
    int UnSerializeImp(const CVqArchiveBase& archive) override;
    CBim_DetailParm* Clone() const override;

    void SetValue(double value) { m_value = value; }
    double GetValue() const { return m_value; }

  private:
    double m_value = 0.0;
};

class VQ_EXPORT CBim_DetailParm_XYZ : public CBim_DetailParm {
  public:
    CBim_DetailParm_XYZ() : CBim_DetailParm(kXYZType) {}
    int SerializeImp(CVqArchiveBase& archive) const override;
    int UnSerializeImp(const CVqArchiveBase& archive) override;
    CBim_DetailParm* Clone() const override;

    void SetValue(double x, double y, double z);
    void GetValue(double& x, double& y, double& z) const;

  private:
    double m_x = 0.0;
    double m_y = 0.0;
    double m_z = 0.0;
};

// A byte buffer that the parameter owns; texts are kept in the multi-byte code page
// without a terminating zero.
class VQ_EXPORT CBim_DetailParm_Buf : public CBim_DetailParm {
  public:
    CBim_DetailParm_Buf() : CBim_DetailParm(kBufType) {}
    CBim_DetailParm_Buf(const CBim_DetailParm_Buf& other);
    CBim_DetailParm_Buf& operator=(const CBim_DetailParm_Buf& other);
    ~CBim_DetailParm_Buf() override;
    int SerializeImp(CVqArchiveBase& archive) const override;
    int UnSerializeImp(const CVqArchiveBase& archive) override;
    CBim_DetailParm* Clone() const override;

    // Takes over a buffer allocated with new[]. Without a buffer, or with a negative
    // length, the length is 0.
    void SetValue(unsigned char* buffer, long length);
    // A copy of every byte the archive holds.
    void SetValue(const CVqArchiveBase& archive);
    void SetValue(const CString& text);
    // The buffer as text; `text` stays as it is when there is no buffer.
    void GetValue(CString& text) const;

    unsigned char* GetBuffer() const { return m_buffer.get(); }
    long GetBufferSize() const { return m_length; }

  private:
    void CopyBytes(const unsigned char* bytes, long length);

    std::unique_ptr<unsigned char[]> m_buffer;
    long m_length = 0;
};

// A nested map that the parameter owns.
class VQ_EXPORT CBim_DetailParm_ParmMap : public CBim_DetailParm {
  public:
    CBim_DetailParm_ParmMap();
    CBim_DetailParm_ParmMap(const CBim_DetailParm_ParmMap& other);
    CBim_DetailParm_ParmMap& operator=(const CBim_DetailParm_ParmMap& other);
    ~CBim_DetailParm_ParmMap() override;
    // Without a map it writes an empty one.
    int SerializeImp(CVqArchiveBase& archive) const override;
    // Reads a new map; after a refused read it holds that map, empty, with its read error.
    int UnSerializeImp(const CVqArchiveBase& archive) override;
    CBim_DetailParm* Clone() const override;

    // The parameter takes ownership of the map.
    void SetValue(CBim_DetailParmMap* map);
    // Null when there is none.
    const CBim_DetailParmMap* GetValue() const { return m_map.get(); }

  private:
    std::unique_ptr<CBim_DetailParmMap> m_map;
};
