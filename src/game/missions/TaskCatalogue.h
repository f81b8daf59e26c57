#pragma once
// The 160 tasks as content/tasks/tasks.json lists them: page, target, kind, the event that reports
// it and its English text. The counting rules read the kinds (which tasks restart with every run)
// and check every report's target against it; the task list shows the texts.
#include <array>
#include <map>
#include <string>
#include <vector>

namespace zentharo {

enum class TaskKind { add, run, level, atMost, kept };

struct TaskEntry {
    int task = -1;
    int page = 0;
    float target = 0;
    TaskKind kind = TaskKind::add;
    std::string event;
    std::string text;
};

struct TaskCatalogue {
    static constexpr int kTaskCount = 160;
    std::array<TaskEntry, kTaskCount> entries{};
    std::array<bool, kTaskCount> present{};
    // Texts allowed to write their target another way, by task, with the reason.
    std::map<int, std::string> exceptions;
    std::vector<std::string> errors;  // one line per bad entry

    bool Has(int task) const { return task >= 0 && task < kTaskCount && present[static_cast<size_t>(task)]; }
    const TaskEntry* Find(int task) const {
        return Has(task) ? &entries[static_cast<size_t>(task)] : nullptr;
    }
};

// Parses the catalogue text; file names the errors' source.
TaskCatalogue ParseTaskCatalogue(const std::string& text, const std::string& file);
TaskCatalogue LoadTaskCatalogue(const std::string& contentDir);

// The target as the texts write it: 900000 gives "900,000".
std::string WithThousands(long long value);

}  // namespace zentharo
