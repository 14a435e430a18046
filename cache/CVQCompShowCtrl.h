#pragma once
// CVQCompShowCtrl: the singleton answering how components of a type are shown (centre
// line, edge, text, fill colour), from the show type in the project's layer information,
// and holding the display lists that a sibling module sets. The show type is read anew for
// every query. A type the table does not know shows everything (15); a show type of -1
// shows nothing.

#include "frame/VqExport.h"
#include "host/mfc/CStringArray.h"

class VQ_EXPORT CVQCompShowCtrl {
  public:
    static CVQCompShowCtrl* Instance();
    static void Release();
    virtual ~CVQCompShowCtrl();

    // Replaces the three lists with copies of the arguments.
    void SetShowCtlInfo(CUIntArray& comTypes, CUIntArray& showTypes, CStringArray& layers);
    // Replace `out` with a copy of a list.
    void GetComTypes(CUIntArray& out) const;
    void GetComShowTypes(CUIntArray& out) const;
    void GetComLayers(CStringArray& out) const;

    int IsShowCenter(int comType);
    int IsShowEdge(int comType);
    int IsShowText(int comType);
    int IsFillColor(int comType);
    // 1 when the type shows its text, its edge or its centre line; filling alone does not
    // count.
    int IsShowObject(int comType);

  protected:
    CVQCompShowCtrl();
    static CVQCompShowCtrl* m_pInstance;

  private:
    // 1 when the type's show type has any of `flags`.
    int HasShowFlag(int comType, int flags);
    // The type's show type from the layer information; 15 when the table does not know it.
    int SearchShowType(int comType);

    CStringArray m_comLayers;
    CUIntArray m_comShowTypes;
    CUIntArray m_comTypes;
};
