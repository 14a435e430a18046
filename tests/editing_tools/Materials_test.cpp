// Render materials: the glass, the steel, decorative textures, filing and assignment while
// drawing.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "editing/CMaterailManager.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbDictionary.h"
#include "host/db/core/AcDbMaterial.h"
#include "host/db/core/DbTestHooks.h"
#include "host/gi/GiRecorder.h"
#include "support/projectdb/ConnectManager.h"
#include "support/projectdb/ProjectVar.h"
#include "tests/support/HostSession.h"

namespace {

// Reaches the protected colour setters.
struct ColorSetter : CMaterailManager {
    using CMaterailManager::SetColor;
};

// Everything a material holds that its kind sets.
struct Seen {
    // The starting values are what Filed and Created hand back when they have no material to read,
    // so expectations after such a failure compare against an empty name and a mode of -1.
    CString name;
    int mode = -1;
    AcGiMaterialColor diffuse;
    AcGiMaterialMap diffuseMap;
    AcGiMaterialColor specular;
    AcGiMaterialMap specularMap;
    double gloss = 0.0;
    double opacity = 0.0;
    AcGiMaterialMap opacityMap;
};

// Copies every value out, so the material can be closed or deleted before the test compares
// anything. The gloss comes back from the same call as the specular colour and map.
Seen Look(const AcDbMaterial& material) {
    Seen seen;
    seen.name = material.name();
    seen.mode = material.mode();
    material.diffuse(seen.diffuse, seen.diffuseMap);
    material.specular(seen.specular, seen.specularMap, seen.gloss);
    material.opacity(seen.opacity, seen.opacityMap);
    return seen;
}

// Sets only the method and the colour and leaves the factor at its default. A test that expects an
// explicit factor sets it on the result, as the Add test does for its red.
AcGiMaterialColor Override(const AcCmEntityColor& color) {
    AcGiMaterialColor expected;
    expected.setMethod(AcGiMaterialColor::kOverride);
    expected.setColor(color);
    return expected;
}

// Begins with the value SetUp gives VQ_SYSDATA_DIR; change both together. The expected texture
// path is this prefix followed by the name passed in, subfolders included.
const wchar_t kTextureFolder[] = L"SysDataForTests\\Textrue\\贴图材质\\";

class Materials : public vqtest::HostSession {
  protected:
    void SetUp() override {
        vqtest::HostSession::SetUp();
        // The last argument makes setenv replace a value that the environment already holds, so
        // the expected paths do not depend on the machine.
        setenv("VQ_SYSDATA_DIR", "SysDataForTests", 1);
    }
    void TearDown() override {
        unsetenv("VQ_SYSDATA_DIR");
        // The manager goes while the host session is still up; the base class ends the session
        // last.
        CMaterailManager::Release();
        vqtest::HostSession::TearDown();
    }

    static CMaterailManager* Manager() { return CMaterailManager::Instance(); }

    // The filed material of that key, read; fails the test when there is none.
    Seen Filed(const wchar_t* key) {
        // Uses EXPECT and early returns because the ASSERT macros only work in functions that
        // return void. Each failure therefore has to be followed by its own check before a pointer
        // is used.
        AcDbDictionary* materials = nullptr;
        Seen seen;
        EXPECT_EQ(database()->getMaterialDictionary(materials, AcDb::kForRead), Acad::eOk);
        if (materials == nullptr) return seen;
        AcDbObject* object = nullptr;
        const Acad::ErrorStatus status = materials->getAt(key, object, AcDb::kForRead);
        // Closed before the status is examined, so neither path leaves the dictionary open and
        // blocks a later open for write. The material itself stays open until its values are
        // copied.
        materials->close();
        EXPECT_EQ(status, Acad::eOk) << CString(key).ToUtf8();
        if (status != Acad::eOk) return seen;
        seen = Look(*AcDbMaterial::cast(object));
        object->close();
        return seen;
    }

    // Unlike Filed, a key that is not there is no test failure: the status of getAt is ignored and
    // the caller checks the id for null. Only a dictionary that does not open fails the test.
    AcDbObjectId FiledId(const wchar_t* key) {
        AcDbDictionary* materials = nullptr;
        AcDbObjectId id;
        EXPECT_EQ(database()->getMaterialDictionary(materials, AcDb::kForRead), Acad::eOk);
        if (materials == nullptr) return id;
        materials->getAt(key, id);
        materials->close();
        return id;
    }

    // Takes ownership and deletes the material on return, so it is meant for materials that were
    // created but not filed. The isNewObject check proves that: a material already in the drawing
    // would belong to the database and must not be deleted here.
    static Seen Created(AcDbMaterial* material) {
        std::unique_ptr<AcDbMaterial> owned(material);
        EXPECT_NE(owned, nullptr);
        if (owned == nullptr) return Seen();
        EXPECT_TRUE(owned->isNewObject());
        return Look(*owned);
    }
};

TEST_F(Materials, TheGlassIsATranslucentCyan) {
    // Diffuse and specular share one colour and are checked separately, so a change to just one of
    // them shows. Comparing a map with a default-constructed one means that no texture was set.
    const Seen glass = Created(Manager()->CreateGlass(database(), L"Glass"));
    const AcGiMaterialColor cyan = Override(AcCmEntityColor(29, 205, 205));
    EXPECT_EQ(glass.name, L"Glass");
    EXPECT_EQ(glass.mode, AcDbMaterial::kRealistic);
    EXPECT_EQ(glass.diffuse, cyan);
    EXPECT_EQ(glass.diffuseMap, AcGiMaterialMap());
    EXPECT_EQ(glass.specular, cyan);
    EXPECT_EQ(glass.specularMap, AcGiMaterialMap());
    EXPECT_DOUBLE_EQ(glass.gloss, 0.65);
    EXPECT_DOUBLE_EQ(glass.opacity, 0.5);
    EXPECT_EQ(glass.opacityMap, AcGiMaterialMap());
}

TEST_F(Materials, TheSteelTakesTheProjectsSteelColourWhenItIsMade) {
    AcCmEntityColor projectDefault;
    // The project keeps the colour as one packed integer; the cast gives setColor the unsigned
    // form of the same bits.
    projectDefault.setColor(static_cast<std::uint32_t>(CProjectVar::kDefaultSteelColor));
    Seen steel = Created(Manager()->CreateSteel3DEnvironment(database(), L"Steel3DEnvironment"));
    EXPECT_EQ(steel.diffuse, Override(projectDefault)) << "no project open";
    EXPECT_EQ(steel.specular, Override(projectDefault));
    EXPECT_DOUBLE_EQ(steel.gloss, 1.0);
    EXPECT_DOUBLE_EQ(steel.opacity, 0.3);
    EXPECT_EQ(steel.specularMap, AcGiMaterialMap());
    EXPECT_EQ(steel.opacityMap, AcGiMaterialMap());

    // mkdtemp overwrites the six X characters in place, so the path has to be a writable string,
    // and folder holds the real name afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "vqmaterials-XXXXXX").string();
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    CString error;
    ASSERT_TRUE(CConnectManager::Instance()->OpenProject(CString::FromUtf8(folder), error))
        << error.ToUtf8();
    // The components differ within each colour and between the two, so swapped channels or a stale
    // colour cannot pass by chance.
    const AcCmEntityColor first(10, 20, 30), second(200, 100, 50);
    CProjectVar::Instance()->SetSteelRelativeGjColor(static_cast<int>(first.color()));
    {
        // The material is not filed yet, so this call creates and files it with the first colour.
        // The 0 reports that it was missing, not that the call failed.
        vqgi::GiRecorder recorder(database());
        EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"Steel3DEnvironment"),
                  0);
    }
    CProjectVar::Instance()->SetSteelRelativeGjColor(static_cast<int>(second.color()));
    // The colour is read when the material is made. The filed one therefore keeps 10, 20, 30 after
    // the project changes, and only a newly created one picks up 200, 100, 50.
    EXPECT_EQ(Filed(L"Steel3DEnvironment").diffuse, Override(first)) << "filed before the change";
    steel = Created(Manager()->CreateMaterial(database(), L"Steel3DEnvironment"));
    EXPECT_EQ(steel.diffuse, Override(second));
    CConnectManager::Instance()->CloseProject();
    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

TEST_F(Materials, ADecorativeMaterialIsNamedAfterItsImageAndTexturedWithIt) {
    // The material name is the part after the last backslash, while the texture path keeps the
    // subfolders: the name becomes oak.jpg and the file stays under the wood folders.
    const Seen wood = Created(Manager()->CreateDecorate(database(), L"木材\\wood\\oak.jpg"));
    EXPECT_EQ(wood.name, L"oak.jpg");
    EXPECT_EQ(wood.mode, AcDbMaterial::kRealistic);
    // The diffuse colour keeps its default; the look comes from the texture alone.
    EXPECT_EQ(wood.diffuse, AcGiMaterialColor());
    ASSERT_TRUE(wood.diffuseMap.hasTexture());
    EXPECT_EQ(CString(wood.diffuseMap.sourceFileName()),
              CString(kTextureFolder) + L"木材\\wood\\oak.jpg");
    // The mapper turns drawing coordinates into texture coordinates, one repeat of the image per
    // 800 units in x and y. So 400 gives 0.5 and -800 gives -1, while z passes through unscaled: 2
    // stays 2.
    const AcGeMatrix3d& toTexture = wood.diffuseMap.mapper().transform();
    const struct {
        AcGePoint3d drawing, texture;
    } corners[] = {{{0, 0, 0}, {0, 0, 0}},
                   {{800, 800, 0}, {1, 1, 0}},
                   {{400, 0, 0}, {0.5, 0, 0}},
                   {{-800, 1600, 2}, {-1, 2, 2}}};
    for (const auto& c : corners) {
        EXPECT_TRUE((toTexture * c.drawing).isEqualTo(c.texture))
            << c.drawing.x << ", " << c.drawing.y;
    }
    // A fresh material supplies the defaults, so these checks show that the decorative kind sets
    // no specular, gloss or opacity, without writing the host's default numbers here.
    const Seen unset = Look(AcDbMaterial());
    EXPECT_EQ(wood.specular, unset.specular);
    EXPECT_EQ(wood.gloss, unset.gloss);
    EXPECT_EQ(wood.opacity, unset.opacity);

    // With no backslash in the name, the whole of it becomes the material name.
    EXPECT_EQ(Created(Manager()->CreateDecorate(database(), L"plain.png")).name, L"plain.png");
}

TEST_F(Materials, CreateMaterialChoosesTheKindByTheExactName) {
    // Opacity tells the kinds apart: 0.5 for the glass, 0.3 for the steel, and 1.0 for a texture,
    // which leaves it alone. The name is compared whole and with its letter case before any folder
    // is cut off, so stone\Glass becomes a texture even though the resulting material is called
    // Glass.
    const struct {
        const wchar_t* name;
        CString materialName;
        bool textured;
        double opacity;
    } cases[] = {
        {L"Glass", L"Glass", false, 0.5},
        {L"glass", L"glass", true, 1.0},
        {L"Steel3DEnvironment", L"Steel3DEnvironment", false, 0.3},
        {L"STEEL3DENVIRONMENT", L"STEEL3DENVIRONMENT", true, 1.0},
        {L"stone\\Glass", L"Glass", true, 1.0},
    };
    for (const auto& c : cases) {
        const Seen made = Created(Manager()->CreateMaterial(database(), c.name));
        EXPECT_EQ(made.name, c.materialName) << CString(c.name).ToUtf8();
        EXPECT_EQ(made.diffuseMap.hasTexture(), c.textured) << CString(c.name).ToUtf8();
        EXPECT_DOUBLE_EQ(made.opacity, c.opacity) << CString(c.name).ToUtf8();
    }
    // Null here means there is nothing to own or delete, so callers must check the result before
    // using it.
    EXPECT_EQ(Manager()->CreateMaterial(database(), L""), nullptr);
}

TEST_F(Materials, ATextureNameThatLeavesTheTextureFolderMakesNoMaterial) {
    // Covers climbing out through a .. segment, rooted paths, drive letters, a colon after the
    // file name, and names that end in a separator and so name no file. Both slash directions
    // count. For example, wood\..\..\secret.png goes down one folder and up two, ending one above
    // the texture folder.
    for (const wchar_t* name : {L"..\\secret.png", L"wood\\..\\..\\secret.png", L"../secret.png",
                                L"wood/../../x.png", L"..", L"\\rooted.png", L"/rooted.png",
                                L"C:\\drive.png", L"file.png:stream", L"wood\\", L"wood/"}) {
        EXPECT_EQ(Manager()->CreateDecorate(database(), name), nullptr) << CString(name).ToUtf8();
        vqgi::GiRecorder recorder(database());
        // SetMaterial also returns 0 when it has just filed and assigned a material, so the 0
        // alone does not show a refusal. The material id that is still null does.
        EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), name), 0);
        EXPECT_TRUE(recorder.traits().materialId().isNull()) << CString(name).ToUtf8();
    }
    // Two dots are refused only as a whole path segment. Inside or at the start of a longer file
    // name they are ordinary characters, and a single dot segment stays in the folder.
    for (const wchar_t* name : {L"a..b.png", L"..png", L".\\here.png", L"wood\\.hidden.png"}) {
        EXPECT_NE(Created(Manager()->CreateDecorate(database(), name)).name, L"")
            << CString(name).ToUtf8();
    }
    // Read up to the NUL, "..\0x" would be "..".
    EXPECT_EQ(Manager()->CreateDecorate(database(), CString(L"..\0x", 4)), nullptr);
}

TEST_F(Materials, AddFilesATexturedMaterialOnce) {
    // Here the key is given separately from the image, and the image path is stored as passed,
    // without the texture folder that CreateDecorate puts in front.
    EXPECT_EQ(Manager()->Add(database(), L"Brick", L"brick.png", 2.5), CMaterailManager::kAdded);
    EXPECT_EQ(Manager()->Has(database(), L"Brick"), 1);
    const Seen brick = Filed(L"Brick");
    EXPECT_EQ(brick.name, L"Brick");
    EXPECT_EQ(brick.mode, AcDbMaterial::kRealistic);
    AcGiMaterialColor red = Override(AcCmEntityColor(255, 0, 0));
    // Add gives its colour an explicit factor, which Override leaves out, so the expected value
    // needs it as well.
    red.setFactor(1.0);
    EXPECT_EQ(brick.diffuse, red);
    EXPECT_EQ(CString(brick.diffuseMap.sourceFileName()), L"brick.png");
    // The scale multiplies all three axes about the origin, so a drawing x of 2 maps to 5. A
    // decorative texture instead divides x and y by 800 and leaves z alone.
    EXPECT_TRUE(brick.diffuseMap.mapper().transform().isEqualTo(
        AcGeMatrix3d::scaling(2.5, AcGePoint3d::kOrigin)));

    // A taken name is reported and nothing is replaced: the other image and scale are dropped, and
    // the filed material keeps brick.png.
    EXPECT_EQ(Manager()->Add(database(), L"Brick", L"other.png", 1.0), CMaterailManager::kExisted);
    EXPECT_EQ(CString(Filed(L"Brick").diffuseMap.sourceFileName()), L"brick.png");
    EXPECT_EQ(Manager()->Has(database(), L"brick"), 0) << "material names are exact";
}

TEST_F(Materials, AddReportsWhatIsNotPossible) {
    EXPECT_EQ(Manager()->Add(nullptr, L"Brick", L"brick.png", 1.0), CMaterailManager::kNotPossible);
    EXPECT_EQ(Manager()->Add(database(), L"", L"brick.png", 1.0), CMaterailManager::kNotPossible)
        << "a material needs a name";
    EXPECT_EQ(Manager()->Add(database(), L"Brick", nullptr), CMaterailManager::kNotPossible);
    // From here until AllowOpen each attempt to open the material dictionary fails, so the calls
    // in between exercise that path with otherwise valid arguments.
    vqdb::testhooks::RefuseOpen(database()->materialDictionaryId());
    EXPECT_EQ(Manager()->Add(database(), L"Brick", L"brick.png", 1.0),
              CMaterailManager::kNotPossible);
    // Creating a material works while the dictionary is refused; only filing needs it open. After
    // the failed Add the material is still new, so the unique_ptr remains its owner.
    std::unique_ptr<AcDbMaterial> material(Manager()->CreateGlass(database(), L"Glass"));
    EXPECT_EQ(Manager()->Add(database(), L"Mine", material.get()), CMaterailManager::kNotPossible);
    EXPECT_TRUE(material->isNewObject());
    EXPECT_EQ(Manager()->Has(database(), L"Global"), 0) << "the dictionary does not open";
    vqdb::testhooks::AllowOpen(database()->materialDictionaryId());
    // Has returns 0 both for a missing material and for a dictionary it cannot open. The check
    // therefore waits until the dictionary opens again, to prove that the failed Add calls filed
    // nothing.
    EXPECT_EQ(Manager()->Has(database(), L"Brick"), 0);
    EXPECT_EQ(Manager()->Has(nullptr, L"Global"), 0);
}

TEST_F(Materials, AddOfAMaterialNamesAndFilesItUnlessTheNameIsTaken) {
    std::unique_ptr<AcDbMaterial> glass(Manager()->CreateGlass(database(), L"Glass"));
    // Ownership passes to the drawing only with kAdded. The material was created as Glass; Add
    // renames it to the key, and the opacity of 0.5 checked below shows that it is still the same
    // glass.
    EXPECT_EQ(Manager()->Add(database(), L"Window", glass.get()), CMaterailManager::kAdded);
    glass.release();  // filed: the drawing owns it
    EXPECT_FALSE(FiledId(L"Window").isNull());
    EXPECT_EQ(Filed(L"Window").name, L"Window");
    EXPECT_DOUBLE_EQ(Filed(L"Window").opacity, 0.5);

    // With kExisted the second material is left untouched: it is not filed, keeps the name Glass,
    // and is deleted by its unique_ptr.
    std::unique_ptr<AcDbMaterial> second(Manager()->CreateGlass(database(), L"Glass"));
    EXPECT_EQ(Manager()->Add(database(), L"Window", second.get()), CMaterailManager::kExisted);
    EXPECT_TRUE(second->isNewObject()) << "stays the caller's";
    EXPECT_EQ(CString(second->name()), L"Glass");
}

TEST_F(Materials, DeleteMaterialErasesWhatIsFiled) {
    ASSERT_EQ(Manager()->Add(database(), L"Brick", L"brick.png", 1.0), CMaterailManager::kAdded);
    // The id is taken before the deletion, because afterwards the key no longer leads to the
    // material whose erased state is checked.
    const AcDbObjectId brick = FiledId(L"Brick");
    EXPECT_EQ(Manager()->DeleteMaterial(database(), L"Brick"), 1);
    EXPECT_TRUE(brick.isErased());
    EXPECT_EQ(Manager()->Has(database(), L"Brick"), 0);
    // A second deletion finds nothing under the key and returns 0, the same answer as for a name
    // that was never filed.
    EXPECT_EQ(Manager()->DeleteMaterial(database(), L"Brick"), 0);
    EXPECT_EQ(Manager()->DeleteMaterial(database(), L"Never"), 0);
    EXPECT_EQ(Manager()->DeleteMaterial(nullptr, L"Global"), 0);
    const AcDbObjectId global = FiledId(L"Global");
    // This refuses the material itself, not the dictionary: the key is found but the object does
    // not open, so nothing is erased and the result is 0.
    vqdb::testhooks::RefuseOpen(global);
    EXPECT_EQ(Manager()->DeleteMaterial(database(), L"Global"), 0);
    vqdb::testhooks::AllowOpen(global);
    EXPECT_FALSE(global.isErased());
}

TEST_F(Materials, SetMaterialFilesAMissingMaterialAssignsItAndSaysItWasMissing) {
    vqgi::GiRecorder recorder(database());
    // The result says whether the material was already filed, not whether the assignment worked:
    // this first call returns 0 although it files the glass and assigns it.
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"Glass"), 0);
    const AcDbObjectId glass = FiledId(L"Glass");
    ASSERT_FALSE(glass.isNull());
    EXPECT_EQ(recorder.traits().materialId(), glass);
    EXPECT_DOUBLE_EQ(Filed(L"Glass").opacity, 0.5);

    // Clears the assigned material, so the id checked below can only come from the second call.
    recorder.traits().setMaterial(AcDbObjectId());
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"Glass"), 1);
    EXPECT_EQ(recorder.traits().materialId(), glass);
}

TEST_F(Materials, SetMaterialKeysATexturePathByItsFileName) {
    vqgi::GiRecorder recorder(database());
    // The dictionary key is only the file name, granite.jpg, while the texture path keeps the
    // stone folder.
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"stone\\granite.jpg"), 0);
    const Seen granite = Filed(L"granite.jpg");
    EXPECT_EQ(granite.name, L"granite.jpg");
    EXPECT_EQ(CString(granite.diffuseMap.sourceFileName()),
              CString(kTextureFolder) + L"stone\\granite.jpg");
    EXPECT_EQ(recorder.traits().materialId(), FiledId(L"granite.jpg"));
    // Both paths shorten to granite.jpg, so the second call finds the first material and returns
    // 1. The marble image is never used; whichever path comes first decides the texture for that
    // key.
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"marble\\granite.jpg"), 1)
        << "the same key";
    EXPECT_EQ(CString(Filed(L"granite.jpg").diffuseMap.sourceFileName()),
              CString(kTextureFolder) + L"stone\\granite.jpg");
}

TEST_F(Materials, SetMaterialWithoutADatabaseDictionaryOrDrawAssignsNothing) {
    vqgi::GiRecorder recorder(database());
    EXPECT_EQ(Manager()->SetMaterial(nullptr, recorder.worldDraw(), L"Glass"), 0);
    vqdb::testhooks::RefuseOpen(database()->materialDictionaryId());
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"Global"), 0);
    // Opened again before Has is asked; a refused dictionary would make it answer 0 whatever was
    // filed.
    vqdb::testhooks::AllowOpen(database()->materialDictionaryId());
    EXPECT_TRUE(recorder.traits().materialId().isNull());
    EXPECT_EQ(Manager()->Has(database(), L"Glass"), 0);

    // Filing comes before assigning and does not depend on the draw object, so the glass ends up
    // in the drawing even with nothing to assign it to.
    EXPECT_EQ(Manager()->SetMaterial(database(), nullptr, L"Glass"), 0);
    EXPECT_EQ(Manager()->Has(database(), L"Glass"), 1) << "filed, nothing to assign it to";
}

TEST_F(Materials, SetMaterialDeletesAMaterialThatCannotBeFiled) {
    AcDbDictionary* reader = nullptr;  // a second reader: the dictionary cannot go to write
    ASSERT_EQ(database()->getMaterialDictionary(reader, AcDb::kForRead), Acad::eOk);
    vqgi::GiRecorder recorder(database());
    // The glass is made but cannot go into the dictionary, so it has no owner in the drawing and
    // its id must not reach the draw traits.
    EXPECT_EQ(Manager()->SetMaterial(database(), recorder.worldDraw(), L"Glass"), 0);
    EXPECT_TRUE(recorder.traits().materialId().isNull());
    // Asks through the reader that is already open, which is closed only after this.
    EXPECT_FALSE(reader->has(L"Glass"));
    reader->close();
}

TEST_F(Materials, TheColourSettersMakeOverrides) {
    AcGiMaterialColor color;
    // The first overload takes a colour index, the second a full colour. Both write into the same
    // variable, so the second call also has to replace what the first one left.
    ColorSetter::SetColor(3, color);
    AcCmEntityColor green;
    green.setColorIndex(3);
    EXPECT_EQ(color, Override(green));
    ColorSetter::SetColor(AcCmEntityColor(1, 2, 3), color);
    EXPECT_EQ(color, Override(AcCmEntityColor(1, 2, 3)));
}

}  // namespace
