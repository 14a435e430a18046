#pragma once
// CVqGJLayerCache: the 2D and 3D layer names and colours of rebar drawings per component
// type, from the project's layer information. While the cache is open (StartCache to
// EndCache) each type is looked up once and its answers kept; changes to the table made
// meanwhile are seen after EndCache. Calls do not nest: one EndCache closes.

#include <map>

#include "frame/VqExport.h"
#include "host/mfc/CString.h"

class VQ_EXPORT CVqGJLayerCache {
  public:
    // The layer values of one component type.
    class VQ_EXPORT CGJLayerInfo {
      public:
        virtual ~CGJLayerInfo();

        CString m_2DLayerName;
        CString m_3DLayerName;
        int m_2DLayerColor = 0;
        int m_3DLayerColor = 0;
    };

    virtual ~CVqGJLayerCache();

    static void StartCache();
    static void EndCache();

    // Each gives the type's value and returns 1. For a type that the layer information does
    // not know: with the cache closed 0, `out` untouched; with it open 1, an empty name or
    // colour 0, kept until EndCache.
    static int Get2DLayerName(int comType, CString& name);
    static int Get3DLayerName(int comType, CString& name);
    static int Get2DLayerColor(int comType, int& color);
    static int Get3DLayerColor(int comType, int& color);
    // Get3DLayerColor of the component's type.
    static int Get3DLayerColor_ComID(int comId, int& color);

  protected:
    static bool s_bCacheOpen;
    // Owned entries; a type that the table does not know is kept with empty names and
    // colours 0, so that it is not looked up again either.
    static std::map<int, CGJLayerInfo*> s_GJLayerInfoMap;

  private:
    // The open cache's entry of the type, looked up on its first query.
    static const CGJLayerInfo& CachedInfo(int comType);
    // The value `field` of the type's entry with the cache open, or the table's answer
    // (`askTable`) with it closed.
    template <class Value>
    static int Answer(int comType, Value& out, Value CGJLayerInfo::*field,
                      int (*askTable)(int, Value&));
};
