#pragma once
// A named group of entities, filed in the group dictionary under its name. Members are
// kept in order; each member has the group among its persistent reactors, which is how the
// groups of an entity are found. A group made outside a database keeps the ids it is given
// and links them when it is filed. Erasing the group unlinks its members.

#include <vector>

#include "host/db/core/AcDbObject.h"

class AcCmColor;

class AcDbGroup : public AcDbObject {
  public:
    ACRX_DECLARE_MEMBERS(AcDbGroup);
    AcDbGroup();
    explicit AcDbGroup(const wchar_t* description, bool selectable = true);
    ~AcDbGroup() override = default;

    const wchar_t* description() const;
    Acad::ErrorStatus setDescription(const wchar_t* description);
    bool isSelectable() const;
    Acad::ErrorStatus setSelectable(bool selectable);
    bool isAnonymous() const;
    Acad::ErrorStatus setAnonymous();

    // The key the group is filed under ("" outside the group dictionary).
    const wchar_t* name() const;
    Acad::ErrorStatus getName(CString& name) const;
    // Renames the group in its dictionary (eDuplicateKey when the name is taken).
    Acad::ErrorStatus setName(const wchar_t* name);

    // Members. An id must name an entity (of the group's database once it is in one) that
    // is not a member yet (eDuplicateKey otherwise).
    Acad::ErrorStatus append(AcDbObjectId id);
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus prepend(AcDbObjectId id);
    Acad::ErrorStatus insertAt(int index, AcDbObjectId id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus removeAt(int index);
    Acad::ErrorStatus replace(AcDbObjectId oldId, AcDbObjectId newId);
    Acad::ErrorStatus clear();
    // The members that are not erased, in order.
    int numEntities() const;
    int allEntityIds(AcDbObjectIdArray& ids) const;
    bool has(AcDbObjectId id) const;
    Acad::ErrorStatus getIndex(AcDbObjectId id, int& index) const;

    // Properties given to every member. A member that cannot be opened for write is left
    // as it is and the call reports eWasOpenForRead.
    Acad::ErrorStatus setColorIndex(std::uint16_t colorIndex);
    Acad::ErrorStatus setColor(const AcCmColor& color);
    Acad::ErrorStatus setLayer(const wchar_t* layerName);
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility);
    Acad::ErrorStatus setHighlight(bool on);

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  protected:
    Acad::ErrorStatus subErase(bool erasing) override;

  private:
    friend class AcDbDatabase;

    // Checks a new member; eOk when it may join.
    Acad::ErrorStatus checkNewMember(AcDbObjectId id) const;
    Acad::ErrorStatus insertMember(std::size_t position, AcDbObjectId id);
    void link(AcDbObjectId member, bool on) const;
    // Called when the group becomes resident: the members it was given are linked.
    void linkAllMembers() const;
    template <class Change>
    Acad::ErrorStatus forEachMember(Change change);

    std::vector<AcDbObjectId> m_members;
    CString m_description;
    bool m_selectable = true;
    bool m_anonymous = false;
};
