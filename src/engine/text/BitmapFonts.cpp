/*
 * Keeps fonts by name, and moves the revision on with every `add` or `remove`, even one that
 * changes nothing.
 */
#include "engine/text/BitmapFonts.hpp"

namespace ruvid::engine {

void BitmapFonts::add(const std::string& name, std::shared_ptr<const BitmapFont> font) {
    m_fonts[name] = std::move(font);
    ++m_revision;
}

void BitmapFonts::remove(const std::string& name) {
    m_fonts.erase(name);
    ++m_revision;
}

const BitmapFont* BitmapFonts::find(std::string_view name) const {
    const auto entry = m_fonts.find(name);
    // The map shares ownership; the caller's pointer does not.
    return entry == m_fonts.end() ? nullptr : entry->second.get();
}

} // namespace ruvid::engine
