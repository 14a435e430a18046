/*
 * A scope object holds the marker in the drawing, so leaving the prompt by return or by exception
 * erases it.
 */
#include "editing/UserVertexProperty.h"

#include "display/CreateVqDbVertex.h"
#include "editing/UserPromptGuard.h"
#include "host/ed/EditorInput.h"
#include "support/arxbase/VqFunEnt.h"

namespace VqFun {
namespace user {
namespace {

// A vertex marker shown for the life of the object.
class ShownMarker {
  public:
    explicit ShownMarker(const AcGePoint3d& point) { ent::CreateVqDbVertex(point, m_id); }
    ~ShownMarker() {
        // The id is tested first because there may be no valid marker to erase by then.
        if (ent::IsObjectValid(m_id) != 0) ent::Erase(m_id, true);
    }
    ShownMarker(const ShownMarker&) = delete;
    ShownMarker& operator=(const ShownMarker&) = delete;

  private:
    AcDbObjectId m_id;
};

}  // namespace

int AskVertexProperty(AcGePoint3d point, double& value, CString prompt) {
    return GuardPrompt([&] {
        // Needs a name: an unnamed temporary would be destroyed, and the marker erased, before the
        // prompt appeared.
        const ShownMarker marker(point);
        return acedGetReal(prompt, &value);
    });
}

}  // namespace user
}  // namespace VqFun
