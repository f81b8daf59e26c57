/*
 * Fills the rows of an online board and loads their avatars. ListRows supplies row objects,
 * reusing those already there, FillRow writes one entry into a row with a placeholder avatar, and
 * LoadRowAvatar replaces that when the picture arrives. RenewBoard has to come before the avatar
 * loads of a new filling: it sizes the picture list and raises the generation by which late
 * answers are recognised.
 */
#include "game/online/BoardView.h"

#include <algorithm>
#include <cstdint>

#include "game/online/ButtonLike.h"
#include "game/online/ModulesOnline.h"
#include "game/online/OnlineClient.h"
#include "game/state/Modules.h"
#include "platform/image/Pictures.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/UiLayout.h"

namespace zentharo {

using platform::GameObject;

namespace {

// Does nothing when the node or its label is missing, so layouts may leave fields out.
void SetText(GameObject* o, const std::string& text) {
    if (auto* l = o ? o->GetComponent<platform::Label>() : nullptr) l->text = text;
}

}  // namespace

void FillRow(GameObject& object, const RowFill& fill) {
    if (!fill.row) return;
    const online::BoardRow& row = *fill.row;
    SetText(object.FindPath("Name"), row.name.empty() ? OnlineText("topNoName", "No name") : row.name);
    SetText(object.FindPath("Score"), std::to_string(fill.score));
    // A rank of 0 or less leaves the row's own text in place.
    if (fill.rank > 0) SetText(object.FindPath("Index"), std::to_string(fill.rank));
    if (GameObject* like = object.FindPath("BGLike")) {
        auto* button = like->GetComponent<ButtonLike>();
        // Rows are reused, so the component is added only on the first filling.
        if (!button) button = like->AddComponent<ButtonLike>();
        // A row id of "-1" becomes an empty id, which hides the like button below.
        button->idLike = row.rowId == "-1" ? std::string() : row.rowId;
        button->SetValue(std::to_string(row.likes));
        if (auto* b = like->GetComponent<platform::Button>()) b->clickOperation = "ClickLike";
        like->SetActive(!button->idLike.empty());
    }
    if (GameObject* flag = object.FindPath("Flag")) {
        flag->SetActive(fill.flag);
        if (auto* icon =
                flag->FindPath("Icon") ? flag->FindPath("Icon")->GetComponent<platform::Picture>() : nullptr)
            icon->sprite = Modules::GetIconFlag(row.country);
    }
    // The 64-bit score is limited before the cast: 3000000000 becomes 2147483647, and a negative
    // score becomes 0.
    ModulesOnline::SetBadges(&object,
                             static_cast<int32_t>(std::clamp<int64_t>(row.allTimeScore, 0, INT32_MAX)));
    // Set on every filling, so a reused row does not show the previous player's picture while the
    // new one loads.
    if (GameObject* avatar = object.FindPath("Avatar"))
        if (auto* p = avatar->GetComponent<platform::Picture>()) p->sprite = Modules::iconAvatarNull;
}

// Existing rows are taken by number until the first gap, and surplus ones are hidden. With 10
// present and 15 wanted, AddRows is asked for 5; with 5 wanted, Item5 to Item9 are switched off.
std::vector<GameObject*> ListRows(GameObject& content, size_t wanted) {
    std::vector<GameObject*> rows;
    for (size_t i = 0;; ++i) {
        GameObject* r = content.FindPath("Item" + std::to_string(i));
        if (!r) break;
        r->SetActive(i < wanted);
        if (i < wanted) rows.push_back(r);
    }
    if (rows.size() < wanted)
        for (GameObject* r : platform::AddRows(content, static_cast<int>(wanted - rows.size())))
            rows.push_back(r);
    return rows;
}

void RenewBoard(BoardState& state, size_t rows) {
    // Makes answers to earlier requests fail the generation check in LoadRowAvatar.
    ++state.generation;
    state.built = true;
    for (const std::string& sprite : state.pictures)
        if (!sprite.empty()) platform::NetPictures().Forget(sprite);
    state.pictures.assign(rows, std::string());
}

void LoadRowAvatar(const std::shared_ptr<BoardState>& state, GameObject& object, size_t index,
                   const std::string& url) {
    OnlineClient* client = OnlineClient::Find();
    GameObject* avatar = object.FindPath("Avatar");
    if (!client || !avatar) return;
    // A weak reference, so a pending download does not keep a closed board's state alive.
    const std::weak_ptr<BoardState> weak = state;
    const uint64_t generation = state->generation;
    const platform::ObjectRef target(avatar);
    client->LoadPicture(url, [weak, generation, target, index](const std::string& sprite) {
        const std::shared_ptr<BoardState> s = weak.lock();
        if (!s || s->generation != generation || index >= s->pictures.size()) return;
        // Recorded even if the row object is gone, so that RenewBoard can later have the picture
        // forgotten.
        s->pictures[index] = sprite;
        if (GameObject* o = target.Get())
            if (auto* p = o->GetComponent<platform::Picture>()) p->sprite = sprite;
    });
}

}  // namespace zentharo
