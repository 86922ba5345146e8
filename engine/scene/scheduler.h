/// Steps the routines and fires the scheduled calls of all components. Components use it through `Component`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace glint {

class Scheduler {
public:
    static Scheduler& Get();

    RoutineHandle Start(Component& owner, Routine routine, std::string_view name);
    /// Stops the owner's routines of that name, or all of them for an empty name.
    void Stop(Component& owner, std::string_view name = {});
    /// Resumes, in the order they were started, the routines whose wait ends in this phase.
    void Resume(Wait::Phase phase);

    void Schedule(Component& owner, std::string_view method, float delay, float period);
    /// Cancels the owner's calls of that name, or all of them for an empty name.
    void Cancel(const Component& owner, std::string_view method = {});
    bool IsScheduled(const Component& owner, std::string_view method) const;
    void FireDueCalls();

    /// Forgets every routine and call, at the end of the run.
    void Clear();

private:
    friend struct Wait;
    friend class Routine;

    struct Call {
        Ref<Component> owner;
        std::string method;
        double due = 0;
        float period = 0;
        int notBeforeFrame = 0;
    };

    bool IsReady(const detail::Task& task, Wait::Phase phase) const;
    void Run(detail::Task& task);

    std::vector<std::shared_ptr<detail::Task>> _tasks;
    detail::Task* _running = nullptr;
    std::vector<Call> _calls;
};

}  // namespace glint
