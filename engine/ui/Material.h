#pragma once
// A material for UI graphics: a shader name, keywords and named float and colour properties.
// The UI renderer honours the grey keyword (the graphic draws in grey) and the "_Color" tint;
// other properties are carried for code that reads them back.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/Color.h"

namespace engine {

class Material {
public:
    // The keyword that draws a graphic in grey (luminance, alpha kept).
    static constexpr const char* kGreyKeyword = "UI_GREY";

    explicit Material(std::string shaderName = "UI/Default") : m_Shader(std::move(shaderName)) {}
    // A copy with the same shader, keywords and properties.
    static std::shared_ptr<Material> Create(std::string shaderName) {
        return std::make_shared<Material>(std::move(shaderName));
    }
    static std::shared_ptr<Material> Copy(const Material& other) { return std::make_shared<Material>(other); }

    // The engine's default UI material, shared by graphics that have none of their own.
    static const std::shared_ptr<Material>& DefaultUI();

    const std::string& shaderName() const { return m_Shader; }
    std::string name;

    void EnableKeyword(const std::string& keyword) { m_Keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_Keywords.erase(keyword); }
    void SetKeyword(const std::string& keyword, bool on) { on ? EnableKeyword(keyword) : DisableKeyword(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_Keywords.count(keyword) != 0; }
    const std::set<std::string>& shaderKeywords() const { return m_Keywords; }

    void SetFloat(const std::string& property, float value) { m_Floats[property] = value; }
    float GetFloat(const std::string& property) const {
        auto it = m_Floats.find(property);
        return it == m_Floats.end() ? 0.0f : it->second;
    }
    void SetColor(const std::string& property, Color value) { m_Colors[property] = value; }
    Color GetColor(const std::string& property) const {
        auto it = m_Colors.find(property);
        return it == m_Colors.end() ? Color::white() : it->second;
    }
    bool HasProperty(const std::string& property) const {
        return m_Floats.count(property) != 0 || m_Colors.count(property) != 0;
    }

    // The tint multiplied into every vertex colour ("_Color", white when unset).
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }

private:
    std::string m_Shader;
    std::set<std::string> m_Keywords;
    std::map<std::string, float> m_Floats;
    std::map<std::string, Color> m_Colors;
};

}  // namespace engine
