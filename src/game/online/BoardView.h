#pragma once
// Filling a board's objects from a parsed reply: the podium slots and the rows of a repeated list
// (the layout's "Item" template under the list's "Content"). Rows are reused from one reply to the
// next and the spare ones hidden, so a board is rebuilt in place. Shared by the leaderboard and
// the rank pages.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/online/Replies.h"
#include "platform/scene/GameObject.h"

namespace zentharo {

// The children of a row or podium slot: "Avatar", "Name", "Score", "Index", "BGLike" (its "Text"),
// "Flag" (its "Icon"), "Badge".
struct RowFill {
    const online::BoardRow* row = nullptr;
    int64_t score = 0;  // the number shown
    int rank = 0;       // shown in "Index" when above 0
    bool flag = true;   // the country flag
};
void FillRow(platform::GameObject& object, const RowFill& fill);

// The list rows "Item0", "Item1", ... of a list content, as many as wanted (made with AddRows when
// missing), the others hidden.
std::vector<platform::GameObject*> ListRows(platform::GameObject& content, size_t wanted);

// A board's life: a generation bumped at every rebuild, and the picture slots of its rows (one per
// row index of the reply; a skipped row holds none). A picture arriving for an older generation,
// or after the page is gone, is dropped.
struct BoardState {
    uint64_t generation = 0;
    bool built = false;
    std::vector<std::string> pictures;
};

// A rebuild: the next generation, the old board's pictures forgotten, one empty slot per row.
void RenewBoard(BoardState& state, size_t rows);

// Downloads the row's avatar into the object's "Avatar" picture and slot `index` of `state`, if
// the board is still the same generation when it arrives.
void LoadRowAvatar(const std::shared_ptr<BoardState>& state, platform::GameObject& object, size_t index,
                   const std::string& url);

}  // namespace zentharo
