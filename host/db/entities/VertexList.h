#pragma once
// The vertices a 2D or 3D polyline owns, in order, and their DWG filing (the count, then
// each vertex's own filing, so that a vertex keeps its layer, colour and extended data).

#include <memory>
#include <vector>

#include "host/db/core/AcDbDwgFiler.h"

namespace vqdb {

template <class Vertex>
class VertexList {
  public:
    std::size_t size() const { return m_vertices.size(); }
    bool empty() const { return m_vertices.empty(); }
    const Vertex& operator[](std::size_t index) const { return *m_vertices[index]; }
    Vertex& operator[](std::size_t index) { return *m_vertices[index]; }
    void append(std::unique_ptr<Vertex> vertex) { m_vertices.push_back(std::move(vertex)); }

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const {
        filer->writeUInt32(static_cast<std::uint32_t>(m_vertices.size()));
        for (const auto& vertex : m_vertices) {
            if (vertex->dwgOutFields(filer) != Acad::eOk) break;
        }
        return filer->filerStatus();
    }

    // Replaces the vertices with those read; on failure they stay as they were. A count
    // larger than the stream holds ends at the stream's end, with the filer's error.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer) {
        std::uint32_t count = 0;
        if (filer->readUInt32(&count) != Acad::eOk) return filer->filerStatus();
        std::vector<std::unique_ptr<Vertex>> read;
        for (std::uint32_t i = 0; i < count; ++i) {
            auto vertex = std::make_unique<Vertex>();
            const Acad::ErrorStatus status = vertex->dwgInFields(filer);
            if (status != Acad::eOk) return status;
            read.push_back(std::move(vertex));
        }
        m_vertices = std::move(read);
        return Acad::eOk;
    }

  private:
    std::vector<std::unique_ptr<Vertex>> m_vertices;
};

}  // namespace vqdb
