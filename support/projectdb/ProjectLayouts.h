#pragma once
// Field layouts of the project database's tables as data sets. Construct one and call
// InitFieldStr to give it its fields; CFieldInfo names the fields.

#include "support/dataset/NDbDataSet.h"

// The floor list, in its sorted order.
class CProject_FloorTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* floorid = L"floorid";
        static constexpr const wchar_t* floorname = L"floorname";
        static constexpr const wchar_t* dwgname = L"dwgname";
        static constexpr const wchar_t* sortindex = L"sortindex";
    };
    int InitFieldStr() override;
};

// Layer information of component types, per floor (-1000: every floor).
class CProject_LayerInfoTable : public NDbDataSet {
  public:
    static constexpr int kAllFloors = -1000;
    struct CFieldInfo {
        static constexpr const wchar_t* floorid = L"floorid";
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* layername = L"layername";
        static constexpr const wchar_t* color = L"color";
        static constexpr const wchar_t* showtype = L"showtype";
        static constexpr const wchar_t* showsize = L"showsize";
        static constexpr const wchar_t* layername3d = L"layername3d";
        static constexpr const wchar_t* color3d = L"color3d";
        static constexpr const wchar_t* text = L"text";
        static constexpr const wchar_t* value = L"value";
    };
    int InitFieldStr() override;
};

// The named parameters of one component, in order.
class CProject_VectorParmsTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* parmname = L"parmname";
        static constexpr const wchar_t* parmvalue = L"parmvalue";
    };
    int InitFieldStr() override;
};

// The component record kept with a component entity's rebar data.
class CProject_ComponentsTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* comid = L"comid";
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* comname = L"comname";
        static constexpr const wchar_t* floorid = L"floorid";
    };
    int InitFieldStr() override;
};

// The rebar vectors a component owns.
class CProject_OwnGangjinVectorTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* gjid = L"gjid";
        static constexpr const wchar_t* comid = L"comid";
        static constexpr const wchar_t* gjname = L"gjname";
        static constexpr const wchar_t* diameter = L"diameter";
        static constexpr const wchar_t* vectorinfo = L"vectorinfo";
    };
    int InitFieldStr() override;
};
