#pragma once
// Field layouts of the rebar data service's graphic tables as data sets. Construct one
// and call InitFieldStr to give it its fields.

#include "support/dataset/NDbDataSet.h"

// Which rebar graphic a component type uses.
class CSysGraphMapTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* graphid = L"graphid";
        static constexpr const wchar_t* comtype = L"comtype";
        static constexpr const wchar_t* graphname = L"graphname";
    };
    int InitFieldStr() override;
};

// A rebar graphic drawn from vectors.
class CSysVectorGraphTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* graphid = L"graphid";
        static constexpr const wchar_t* graphname = L"graphname";
        static constexpr const wchar_t* vectorinfo = L"vectorinfo";
    };
    int InitFieldStr() override;
};

// The rebar vectors of a graphic.
class CSysVectorGraph_GraphicsTable : public NDbDataSet {
  public:
    struct CFieldInfo {
        static constexpr const wchar_t* graphid = L"graphid";
        static constexpr const wchar_t* gjid = L"gjid";
        static constexpr const wchar_t* points = L"points";
        static constexpr const wchar_t* bulges = L"bulges";
        static constexpr const wchar_t* graphic = L"graphic";
    };
    int InitFieldStr() override;
};
