#pragma once

#include "platform/services/Extensions.hpp"

namespace ruvid::sdk {

/// The base of the one wrapper of a native extension, `Self`, which names it by its `EXTENSION_ID`. Where the
/// build lacks that extension, calls do nothing.
template <typename Self>
class ExtensionWrapper : public Singleton<Self> {
public:
    /// The extension's own reports: a code and a level.
    Signal<std::string_view, std::string_view> status;

protected:
    ExtensionWrapper() : m_context(platform::Extensions::instance().open(Self::EXTENSION_ID)) {
        if (m_context)
            m_context->status.connect({this, &ExtensionWrapper::passOn});
    }

    [[nodiscard]] bool hasContext() const { return m_context != nullptr; }

    void requestSDK(std::string_view function, const std::vector<std::string>& arguments = {}) const {
        if (m_context)
            m_context->call(function, arguments);
    }

private:
    void passOn(std::string_view code, std::string_view level) const { status.emit(code, level); }

    std::shared_ptr<platform::Extension> m_context;
};

} // namespace ruvid::sdk
