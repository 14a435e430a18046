/*
 * Declares a small class tree with the runtime-class macros and checks type queries, creation by
 * class record, and the lifetime of extension module records. Circle derives from Shape and Shape
 * from CObject, while Label stands beside them, so queries can be tried up, down and across the
 * tree. The module test changes process-wide state and puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/mfc/CObject.h"
#include "host/mfc/ExtensionModule.h"

namespace {

class Shape : public CObject {
    DECLARE_DYNCREATE(Shape)
};
IMPLEMENT_DYNCREATE(Shape, CObject)

class Circle : public Shape {
    DECLARE_DYNCREATE(Circle)
};
IMPLEMENT_DYNCREATE(Circle, Shape)

class Label : public CObject {
    DECLARE_DYNAMIC(Label)
};
// This macro pair gives type information without a factory, which is why CreateObject returns null
// for Label.
IMPLEMENT_DYNAMIC(Label, CObject)

TEST(RuntimeClass, DerivedAndUnrelatedClasses) {
    Circle circle;
    Label label;
    EXPECT_TRUE(circle.IsKindOf(RUNTIME_CLASS(Circle)));
    EXPECT_TRUE(circle.IsKindOf(Shape::GetThisClass()));
    EXPECT_TRUE(circle.IsKindOf(CObject::GetThisClass()));
    EXPECT_FALSE(circle.IsKindOf(Label::GetThisClass()));
    EXPECT_FALSE(label.IsKindOf(Shape::GetThisClass()));
    const CObject& asBase = circle;
    // The query is virtual, so a base reference still reports the object's real class.
    EXPECT_STREQ(asBase.GetRuntimeClass()->m_lpszClassName, "Circle");
    Shape shape;
    EXPECT_FALSE(shape.IsKindOf(Circle::GetThisClass()));
    EXPECT_FALSE(shape.IsKindOf(nullptr));
}

TEST(RuntimeClass, FactoriesMakeTheirOwnClass) {
    std::unique_ptr<CObject> made(RUNTIME_CLASS(Circle)->CreateObject());
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOf(RUNTIME_CLASS(Circle)));
    EXPECT_EQ(RUNTIME_CLASS(Label)->CreateObject(), nullptr);
}

TEST(ExtensionModule, ChainLinksGoWithTheirModule) {
    int marker = 0;
    AFX_EXTENSION_MODULE record{};
    // The count covers the whole process, so the test compares against its starting value.
    const int before = vqmfc::LiveDynLinkLibraryCount();
    ASSERT_TRUE(AfxInitExtensionModule(record, &marker));
    new CDynLinkLibrary(record);  // owned by the framework
    EXPECT_EQ(vqmfc::LiveDynLinkLibraryCount(), before + 1);
    AfxTermExtensionModule(record);
    EXPECT_EQ(vqmfc::LiveDynLinkLibraryCount(), before);
    EXPECT_FALSE(record.bInitialized);

    vqmfc::SetExtensionInitFails(true);
    AFX_EXTENSION_MODULE refused{};
    EXPECT_FALSE(AfxInitExtensionModule(refused, &marker));
    EXPECT_FALSE(refused.bInitialized);
    // The switch is global; left on, it would make later initialisations fail too.
    vqmfc::SetExtensionInitFails(false);
}

}  // namespace
