#pragma once
// Drawings for the drawing-file and cloning tests: one that holds every entity and object
// kind of the database (with extended data of two applications, an extension dictionary
// with an extension record, a group, a locked and a frozen layer, Chinese layer names and a
// custom entity), and a comparison of two drawings field by field through their DWG filing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"

namespace filestest {

// A custom entity registered the way an application registers one: a marker with a tag, a
// centre and a radius. Its DXF reading follows the host's conventions (subclass marker,
// then group 10 and 40), so that faults in its groups can be checked.
class TestMarker : public AcDbEntity {
  public:
    ACRX_DECLARE_MEMBERS(TestMarker);
    TestMarker() = default;
    TestMarker(const AcGePoint3d& centre, double radius) : m_centre(centre), m_radius(radius) {}
    static void registerClass();

    AcGePoint3d centre() const { return m_centre; }
    double radius() const { return m_radius; }

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
    Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

  private:
    AcGePoint3d m_centre;
    double m_radius = 200.0;
};

// Names used in the sample drawing.
inline constexpr const wchar_t* kLockedLayer = L"钢筋-锁定";
inline constexpr const wchar_t* kFrozenLayer = L"梁-冻结";
inline constexpr const wchar_t* kFirstApp = L"VQ_FIRST";
inline constexpr const wchar_t* kSecondApp = L"VQ_SECOND";

// A default drawing with every kind in model space (and a viewport in paper space).
std::unique_ptr<AcDbDatabase> MakeSampleDrawing();

// Appends an entity to model space (on a layer of the drawing, when named) and closes it;
// the null id on failure.
AcDbObjectId AppendToModelSpace(AcDbDatabase& db, AcDbEntity* entity, const wchar_t* layer = nullptr);

// Both drawings hold objects of the same classes under the same handles, and every object
// files the same DWG items (ids compared by handle), and the same roots and settings.
::testing::AssertionResult SameDrawing(AcDbDatabase& expected, AcDbDatabase& actual);

// The number of live objects of a class (and classes derived from it).
int CountObjects(AcDbDatabase& db, AcRxClass* kind);

// A fresh folder for one test's files.
std::string TestFolder();
std::string ReadText(const std::string& path);
void WriteText(const std::string& path, const std::string& text);

}  // namespace filestest
