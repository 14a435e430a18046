#pragma once
// Names of materials and of the texture images behind decorative materials.

#include "host/mfc/CString.h"

namespace VqMaterial {

// The part of `name` behind its last backslash, or the whole of it: the key a material is
// filed under.
CString MaterialKey(const CString& name);

// The image file of a decorative material: the product's texture folder, the system data
// folder + "\Textrue\贴图材质\", with `name` appended. Empty when `name` would lead out of
// that folder (it starts with a separator, holds a drive or stream colon or a NUL, or has
// a ".." part between separators, '\' or '/') or names no file (it is empty or ends with a
// separator).
CString DecorativeTexturePath(const CString& name);

}  // namespace VqMaterial
