#include "support/layout/NameAbbreviator.hpp"

#include "framework/text/StringUtil.hpp"
#include "support/util/StringUtils.hpp"

#include <algorithm>
#include <span>

namespace ruvid::support {

namespace {

class NOPAbbreviator final : public NameAbbreviator {
public:
    std::string abbreviate(std::string_view name) const override { return std::string(name); }
};

enum class MaxElementAbbreviatorStrategy { DROP, RETAIN };

class MaxElementAbbreviator final : public NameAbbreviator {
public:
    using Strategy = MaxElementAbbreviatorStrategy;

    MaxElementAbbreviator(std::size_t count, Strategy strategy) : m_count(count), m_strategy(strategy) {}

    std::string abbreviate(std::string_view name) const override {
        const auto elements = StringUtil::split(name, '.');
        // A dot that ends the name belongs to the last element.
        const std::size_t kept = m_count + (m_count > 0 && name.ends_with('.'));
        const std::size_t dropped = m_strategy == Strategy::DROP
                                        ? (m_count < elements.size() ? m_count : 0)
                                        : elements.size() - std::min(kept, elements.size());
        return StringUtil::join(std::span(elements).subspan(dropped), ".");
    }

private:
    std::size_t m_count;
    Strategy m_strategy;
};

struct PatternAbbreviatorFragment {
    explicit PatternAbbreviatorFragment(std::string_view text) {
        if (text.starts_with('*') || (!text.empty() && StringUtils::isDigit(text.front()))) {
            count = text.front() == '*' ? std::string_view::npos : text.front() - '0';
            text.remove_prefix(1);
        }
        if (!text.starts_with('0'))
            ellipsis = text.substr(0, 1);
    }

    [[nodiscard]] std::string shorten(std::string_view element) const {
        return std::string(element.substr(0, count)) + (element.size() > count ? ellipsis : "");
    }

    std::size_t count = 0;
    std::string ellipsis;
};

class PatternAbbreviator final : public NameAbbreviator {
public:
    explicit PatternAbbreviator(std::string_view pattern) {
        for (const std::string_view fragment : StringUtil::split(pattern, '.'))
            m_fragments.emplace_back(fragment);
        if (pattern.ends_with('.'))
            m_fragments.pop_back();
    }

    std::string abbreviate(std::string_view name) const override {
        std::string text;
        for (std::size_t index = 0, dot; (dot = name.find('.')) != std::string_view::npos; ++index) {
            text += m_fragments[std::min(index, m_fragments.size() - 1)].shorten(name.substr(0, dot)) + '.';
            name.remove_prefix(dot + 1);
        }
        return text.append(name);
    }

private:
    std::vector<PatternAbbreviatorFragment> m_fragments;
};

} // namespace

std::unique_ptr<NameAbbreviator> NameAbbreviator::getAbbreviator(std::string_view option) {
    option = StringUtils::trim(option);
    if (option.empty())
        return getDefaultAbbreviator();

    const bool drops = option.size() > 1 && option.starts_with('-');
    const std::string_view number = option.substr(drops ? 1 : 0);
    if (!std::ranges::all_of(number, StringUtils::isDigit))
        return std::make_unique<PatternAbbreviator>(option);

    using enum MaxElementAbbreviatorStrategy;
    return std::make_unique<MaxElementAbbreviator>(parseInt(number), drops ? DROP : RETAIN);
}

std::unique_ptr<NameAbbreviator> NameAbbreviator::getDefaultAbbreviator() {
    return std::make_unique<NOPAbbreviator>();
}

} // namespace ruvid::support
