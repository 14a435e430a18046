/*
 * Compares mappers and material maps field by field and attaches textures to maps.
 */
#include "host/gi/AcGiMaterial.h"

bool AcGiMapper::operator==(const AcGiMapper& other) const {
    return m_transform.isEqualTo(other.m_transform) && m_projection == other.m_projection &&
           m_uTiling == other.m_uTiling && m_vTiling == other.m_vTiling &&
           m_autoTransform == other.m_autoTransform;
}

// Naming a file also switches the source to kFile, whatever it was before; setTexture leaves the
// source as it stands.
void AcGiMaterialMap::setSourceFileName(const wchar_t* fileName) {
    m_texture.setSourceFileName(fileName);
    m_hasTexture = true;
    m_source = kFile;
}

void AcGiMaterialMap::setTexture(const AcGiImageFileTexture& texture) {
    m_texture = texture;
    m_hasTexture = true;
}

// Blend factors must match exactly, with no tolerance.
bool AcGiMaterialMap::operator==(const AcGiMaterialMap& other) const {
    return m_source == other.m_source && m_hasTexture == other.m_hasTexture &&
           m_texture == other.m_texture && m_blendFactor == other.m_blendFactor &&
           m_mapper == other.m_mapper;
}
