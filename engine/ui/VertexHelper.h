#pragma once
// A graphic's mesh while it is built: vertices plus triangle indices, in the graphic's local
// space. Mesh modifiers read and rewrite it before it is drawn.
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {

struct UIVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv0;  // texture coordinates 0..1, origin at the texture's top left (as the renderer's)
};

class VertexHelper {
public:
    void Clear() {
        m_Vertices.clear();
        m_Indices.clear();
    }
    int currentVertCount() const { return static_cast<int>(m_Vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVert(Vector3 position, Color32 color, Vector2 uv0) { m_Vertices.push_back({position, color, uv0}); }
    void AddVert(const UIVertex& v) { m_Vertices.push_back(v); }
    void AddTriangle(int a, int b, int c) {
        m_Indices.push_back(a);
        m_Indices.push_back(b);
        m_Indices.push_back(c);
    }
    // Four corners in order (bottom left, top left, top right, bottom right): two triangles.
    void AddUIVertexQuad(const UIVertex (&quad)[4]) {
        int start = currentVertCount();
        for (const UIVertex& v : quad) AddVert(v);
        AddTriangle(start, start + 1, start + 2);
        AddTriangle(start + 2, start + 3, start);
    }
    // Replaces the mesh with a stream of triangles (every three vertices one triangle).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
        Clear();
        m_Vertices = stream;
        m_Indices.resize(stream.size());
        for (std::size_t i = 0; i < stream.size(); ++i) m_Indices[i] = static_cast<int>(i);
    }
    // The mesh as a stream of triangles (each triangle's three vertices in turn).
    void GetUIVertexStream(std::vector<UIVertex>& stream) const {
        stream.clear();
        stream.reserve(m_Indices.size());
        for (int i : m_Indices) stream.push_back(m_Vertices[static_cast<std::size_t>(i)]);
    }

    void PopulateUIVertex(UIVertex& vertex, int i) const { vertex = m_Vertices[static_cast<std::size_t>(i)]; }
    void SetUIVertex(const UIVertex& vertex, int i) { m_Vertices[static_cast<std::size_t>(i)] = vertex; }

    const std::vector<UIVertex>& vertices() const { return m_Vertices; }
    const std::vector<int>& indices() const { return m_Indices; }

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace engine
