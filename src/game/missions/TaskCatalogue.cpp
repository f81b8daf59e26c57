/*
 * Reads the task list from JSON into a table indexed by task number and collects problems as text
 * instead of throwing on malformed JSON. Each entry is checked field by field and stored only when
 * all of it holds, and a last pass reports the numbers nobody filled. An empty error list
 * therefore means that every task is present; with errors, the table may be partly filled and
 * present tells which entries count.
 */
#include "game/missions/TaskCatalogue.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zentharo {

namespace {

// The match is exact, including case; on an unknown name the kind is left untouched.
bool KindOf(const std::string& name, TaskKind& kind) {
    static const std::pair<const char*, TaskKind> kKinds[] = {{"add", TaskKind::add},
                                                              {"run", TaskKind::run},
                                                              {"level", TaskKind::level},
                                                              {"atMost", TaskKind::atMost},
                                                              {"kept", TaskKind::kept}};
    for (const auto& [n, k] : kKinds)
        if (name == n) {
            kind = k;
            return true;
        }
    return false;
}

}  // namespace

std::string WithThousands(long long value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits left are a multiple of three: for 1234567 that is
        // before the 2 and before the 5, giving 1,234,567. The sign is added only at the end, so
        // -123 does not become "-,123".
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[static_cast<size_t>(i)];
    }
    return value < 0 ? "-" + out : out;
}

TaskCatalogue ParseTaskCatalogue(const std::string& text, const std::string& file) {
    TaskCatalogue out;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        out.errors.push_back(file + ": not a JSON object");
        return out;
    }
    // The section is optional: if it is missing or not an object, it is skipped without an error.
    if (auto ex = doc.find("exceptions"); ex != doc.end() && ex->is_object()) {
        for (const auto& [key, reason] : ex->items()) {
            int task = -1;
            if (key.find_first_not_of("0123456789") == std::string::npos && key.size() <= 3)
                task = std::stoi(key);
            if (task < 0 || task >= TaskCatalogue::kTaskCount || !reason.is_string())
                out.errors.push_back(
                    fmt::format("{}: /exceptions/{}: expected a task number and a reason", file, key));
            else
                out.exceptions[task] = reason.get<std::string>();
        }
    }
    auto tasks = doc.find("tasks");
    if (tasks == doc.end() || !tasks->is_array()) {
        out.errors.push_back(file + ": /tasks: expected a list");
        // Stops here so that one missing list does not also produce an error for every task.
        return out;
    }
    for (size_t i = 0; i < tasks->size(); ++i) {
        const nlohmann::json& e = (*tasks)[i];
        const std::string where = fmt::format("{}: /tasks/{}", file, i);
        // Accepts JSON integers only, so 10.0 and "10" both fail. An entry that is not an object
        // fails here too, and the target variable keeps its value on failure.
        auto intField = [&](const char* name, long long& v) {
            auto it = e.is_object() ? e.find(name) : e.end();
            if (it == e.end() || !it->is_number_integer()) return false;
            v = it->get<long long>();
            return true;
        };
        auto strField = [&](const char* name, std::string& v) {
            auto it = e.is_object() ? e.find(name) : e.end();
            // An empty string counts as missing.
            if (it == e.end() || !it->is_string() || it->get<std::string>().empty()) return false;
            v = it->get<std::string>();
            return true;
        };
        long long task = -1, page = -1, target = 0;
        std::string kind, event, label;
        // The number comes first because the later messages name it and the table is indexed by
        // it. Each check ends the entry at its first error.
        if (!intField("task", task) || task < 0 || task >= TaskCatalogue::kTaskCount) {
            out.errors.push_back(where + "/task: expected a task number from 0 to 159");
            continue;
        }
        // The first valid entry wins. An earlier one that was rejected did not set present, so a
        // later correct entry for the same task is still taken.
        if (out.present[static_cast<size_t>(task)]) {
            out.errors.push_back(fmt::format("{}/task: task {} listed twice", where, task));
            continue;
        }
        TaskEntry entry;
        entry.task = static_cast<int>(task);
        // Pages hold ten tasks, so integer division gives the page: task 37 belongs to page 3. The
        // field is redundant and serves to catch misplaced entries.
        if (!intField("page", page) || page != task / 10) {
            out.errors.push_back(fmt::format("{}/page: task {} belongs to page {}", where, task, task / 10));
            continue;
        }
        if (!intField("target", target) || target < 1 || target > 100000000) {
            out.errors.push_back(where + "/target: expected a whole number from 1 to 100000000");
            continue;
        }
        if (!strField("kind", kind) || !KindOf(kind, entry.kind)) {
            out.errors.push_back(where + "/kind: expected add, run, level, atMost or kept");
            continue;
        }
        if (!strField("event", event)) {
            out.errors.push_back(where + "/event: expected the name of the reporting event");
            continue;
        }
        if (!strField("text", label)) {
            out.errors.push_back(where + "/text: expected the task's English text");
            continue;
        }
        entry.page = static_cast<int>(page);
        entry.target = static_cast<float>(target);
        entry.event = std::move(event);
        entry.text = std::move(label);
        out.entries[static_cast<size_t>(task)] = std::move(entry);
        // Set only after every check has passed; the duplicate test and the final pass both rely
        // on that.
        out.present[static_cast<size_t>(task)] = true;
    }
    // A rejected entry shows up twice: task 12 listed with page 2 gets its page error above and is
    // reported missing here, unless another entry supplies it.
    for (int t = 0; t < TaskCatalogue::kTaskCount; ++t)
        if (!out.present[static_cast<size_t>(t)])
            out.errors.push_back(fmt::format("{}: /tasks: task {} is missing", file, t));
    return out;
}

// Only opens and reads the file; the path is passed on so that the parser's messages can name it.
// A file that cannot be opened gives a single error and no entries.
TaskCatalogue LoadTaskCatalogue(const std::string& contentDir) {
    const std::string file = contentDir + "/tasks/tasks.json";
    std::ifstream in(file);
    if (!in) {
        TaskCatalogue out;
        out.errors.push_back(file + ": cannot be read");
        return out;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseTaskCatalogue(text.str(), file);
}

}  // namespace zentharo
