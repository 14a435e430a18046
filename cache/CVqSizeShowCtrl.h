#pragma once
// CVqSizeShowCtrl: the singleton holding the size-annotation switch of every component
// type, read from the layer information of floor 1 when it is made (and by Init), and
// overridable by callers, who can ask which switches they changed.

#include "frame/VqExport.h"
#include "host/mfc/CStringArray.h"

class VQ_EXPORT CVqSizeShowCtrl {
  public:
    static CVqSizeShowCtrl* Instance();
    static void Release();
    virtual ~CVqSizeShowCtrl();

    // Reloads the types and their switches from the project database; none counts as changed.
    void Init();
    // For every held type found in `comTypes` (first occurrence), takes the switch at the
    // same place of `sizeSwitches` and marks the type changed; every other held type is
    // marked unchanged and keeps its switch. Types not held are ignored. The two lists are
    // parallel and of equal length.
    void SetSizeCtlInfo(CUIntArray& comTypes, CUIntArray& sizeSwitches);
    // The type's switch; 0 for a type not held.
    int IsShowSize(int comType);
    // Appends the type and switch of every changed type, in held order.
    void GetComChanged(CUIntArray& comTypes, CUIntArray& sizeSwitches);

  protected:
    CVqSizeShowCtrl();
    // The first place holding the type; -1 when none does.
    int LookUpComType(int comType);
    // True with `index` set to the first place of `value` in `list`.
    bool find(const CUIntArray& list, int value, int& index);

    static CVqSizeShowCtrl* m_pInstance;

  private:
    using IntArray = CArray<int, int>;
    IntArray m_comTypes;
    IntArray m_sizeSwitches;
    IntArray m_changed;
};
