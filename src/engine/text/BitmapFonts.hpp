#pragma once

#include "engine/text/BitmapFont.hpp"
#include "platform/core/SingletonFactory.hpp"

namespace ruvid::engine {

/// The bitmap fonts that text formats can name.
class BitmapFonts : public Singleton<BitmapFonts> {
public:
    /// Replaces an earlier font of that name, also in the texts that are on show.
    void add(const std::string& name, std::shared_ptr<const BitmapFont> font);
    void remove(const std::string& name);

    /// Null when there is none of that name.
    [[nodiscard]] const BitmapFont* find(std::string_view name) const;

    /// Counts the changes. Whatever was made from a font is stale once this has moved on.
    [[nodiscard]] int revision() const { return m_revision; }

private:
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> m_fonts;
    int m_revision = 0;
};

} // namespace ruvid::engine
