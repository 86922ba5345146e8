/// One front for the engine's log and debug drawing, for code that a developer adds for a while.
#pragma once

#include <exception>

#include "engine/host/application.h"
#include "engine/host/log.h"
#include "engine/render/debug_lines.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace glint {

class DebugOn {
public:
    using logger = glint::Log;

    static bool isDebugBuild() { return Application::IsDebugBuild(); }
    static bool& developerConsoleVisible() { return World::Service<Console>().visible; }

    static void Log(std::string_view message, Ref<Component> context = nullptr) {
        Write(LogKind::Info, message, context);
    }
    static void LogWarning(std::string_view message, Ref<Component> context = nullptr) {
        Write(LogKind::Warning, message, context);
    }
    static void LogError(std::string_view message, Ref<Component> context = nullptr) {
        Write(LogKind::Error, message, context);
    }
    static void LogException(const std::exception& error, Ref<Component> context = nullptr) {
        Write(LogKind::Exception, error.what(), context);
    }

    /// These take a format and its arguments, after an optional context.
    static void LogFormat(const auto&... parts) { WriteFormat(LogKind::Info, parts...); }
    static void LogWarningFormat(const auto&... parts) { WriteFormat(LogKind::Warning, parts...); }
    static void LogErrorFormat(const auto&... parts) { WriteFormat(LogKind::Error, parts...); }

    /// Debug lines lie over everything, so there is no depth to test.
    static void DrawLine(Vec3 from, Vec3 to, Color color = {}, float duration = 0, bool /*depthTest*/ = true) {
        DebugLines::Add(from, to, color, duration);
    }
    static void DrawRay(Vec3 from, Vec3 direction, Color color = {}, float duration = 0, bool depthTest = true) {
        DrawLine(from, from + direction, color, duration, depthTest);
    }

    // The engine has no editor to pause and no console of its own to clear, and assertions are switched off.
    static void DebugBreak() {}
    static void Break() {}
    static void ClearDeveloperConsole() {}
    static void LogAssertion(const auto&...) {}
    static void LogAssertionFormat(const auto&...) {}
    static void Assert(bool /*condition*/, const auto&...) {}
    static void AssertFormat(bool /*condition*/, const auto&...) {}

private:
    struct Console {
        bool visible = false;
    };

    static void Write(LogKind kind, std::string_view message, Ref<Component> context) {
        logger::Write(kind, message, context ? context->Address() : "");
    }
    static void WriteFormat(LogKind kind, Ref<Component> context, std::string_view format, const auto&... arguments) {
        Write(kind, fmt::format(fmt::runtime(format), arguments...), context);
    }
    static void WriteFormat(LogKind kind, std::string_view format, const auto&... arguments) {
        WriteFormat(kind, Ref<Component>(), format, arguments...);
    }
};

}  // namespace glint
