#pragma once
// Seeded bad input for the game: driver lines (the protocol's commands, valid and then mutated,
// and plain garbage) and mutations of content files. The same seed gives the same input, so a
// line that breaks the driver can be replayed. Used by zentharo-fuzz, its ctest and the libFuzzer
// target's seed corpus.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace zentharo::fuzz {

// A small fast generator of our own (splitmix64): the input must not depend on the library.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // 0 <= n < bound (bound > 0).
    uint64_t Below(uint64_t bound) { return Next() % bound; }
    bool OneIn(uint64_t n) { return Below(n) == 0; }
    template <class T>
    const T& Pick(const std::vector<T>& items) {
        return items[Below(items.size())];
    }

  private:
    uint64_t state_;
};

// What the driver names: "Class.field" and "Class.op", from `describe`.
struct DriverNames {
    std::vector<std::string> fields;
    std::vector<std::string> operations;
    std::vector<std::string> buttons;
    static DriverNames FromDescribe(const nlohmann::json& classes);
};

class LineGenerator {
  public:
    LineGenerator(uint64_t seed, DriverNames names);
    // One line, without its newline. Mostly commands (a third of them mutated), some garbage.
    std::string Next();
    // A valid command with small, quick arguments (no quit, relaunch or boot).
    nlohmann::json Command();

  private:
    nlohmann::json ExtremeValue();
    void Mutate(nlohmann::json& command);
    std::string Garbage();

    Rng rng_;
    DriverNames names_;
};

enum class ContentMutation { truncate, wrongType, missingKey, hugeValue, notANumber, garbage, deepNesting };
const char* MutationName(ContentMutation m);
inline constexpr int kContentMutationKinds = 7;

// The text of a content file changed by one mutation of that kind (deterministic for the seed).
std::string MutateContent(const std::string& text, ContentMutation kind, Rng& rng);

}  // namespace zentharo::fuzz
