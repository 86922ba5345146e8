/// The log. Lines are kept verbatim, mark-up and all, and go to whoever listens.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <memory>
#include <string_view>

namespace glint {

enum class LogKind { Error, Assert, Warning, Info, Exception };

constexpr bool IsFailure(LogKind kind) { return kind != LogKind::Warning && kind != LogKind::Info; }

/// A lone text is written as it is; with further arguments it is a format.
class Log {
public:
    /// `place` tells where it happened, when that is known.
    using Listener = std::function<void(LogKind kind, std::string_view message, std::string_view place)>;
    /// Listens for as long as it is held.
    using Subscription = std::shared_ptr<const Listener>;

    [[nodiscard]] static Subscription Listen(Listener listener);
    static void Write(LogKind kind, std::string_view message, std::string_view place = {});

    static void Info(std::string_view message) { Write(LogKind::Info, message); }
    static void Warning(std::string_view message) { Write(LogKind::Warning, message); }
    static void Error(std::string_view message) { Write(LogKind::Error, message); }

    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Info(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first,
                        const Rest&... rest) {
        Warning(fmt::format(format, first, rest...));
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Error(fmt::format(format, first, rest...));
    }
};

}  // namespace glint
