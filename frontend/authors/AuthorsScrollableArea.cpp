#include "frontend/authors/AuthorsScrollableArea.h"

#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "frontend/scroll/ScrollableArea.h"

#include <algorithm>
#include <cmath>

namespace frontend {

void AuthorsScrollableArea::Setup(Parts parts) { _parts = std::move(parts); }

void AuthorsScrollableArea::Start() {
    if (!_built) Build();
}

void AuthorsScrollableArea::Build() {
    _built = true;
    _laidOut = false;
    if (!_parts.holder) return;
    for (const CategoryData& category : _parts.holder->GetAuthorsList()) {
        auto shows = [](const PostData& post) { return !post.PostName.empty() && !post.Members.empty(); };
        if (category.CategoryName.empty() || std::none_of(category.Posts.begin(), category.Posts.end(), shows))
            continue;
        AddLabel(_parts.categoryLabelBuffer, LabelType::Category, category.CategoryName);
        for (const PostData& post : category.Posts) {
            if (!shows(post)) continue;
            AddLabel(_parts.postLabelBuffer, LabelType::Post, post.PostName);
            std::string members;
            bool started = false;
            for (const std::string& member : post.Members) {
                if (!started && member.empty()) continue;
                if (started) members += '\n';
                members += member;
                started = true;
            }
            AddLabel(_parts.membersLabelBuffer, LabelType::Members, members);
        }
    }
}

void AuthorsScrollableArea::AddLabel(Buffer& buffer, LabelType type, const std::string& text) {
    AuthorsLabel* label = buffer.GetLabel();
    if (!label) return;
    label->SetType(type);
    label->SetText(text);
    if (engine::GameObject* parent = _parts.labelsParent) label->GetTransform().SetParent(&parent->GetTransform(), false);
    label->Owner().SetActive(true);
    _authorsList.emplace_back(*label);
}

float AuthorsScrollableArea::Gap(LabelType from, LabelType to) const {
    if (from == LabelType::Category && to == LabelType::Post) return _parts.offsets._categoryToPost;
    if (from == LabelType::Post && to == LabelType::Members) return _parts.offsets._postToMembers;
    if (from == LabelType::Members && to == LabelType::Post) return _parts.offsets._membersToPost;
    return _parts.offsets._membersToCategory;
}

void AuthorsScrollableArea::LateUpdate() {
    if (_built && !_laidOut) Layout();
}

void AuthorsScrollableArea::Layout() {
    _laidOut = true;
    float sum = 0;
    for (std::size_t i = 0; i < _authorsList.size(); ++i) {
        AuthorsLabel* label = _authorsList[i].Get();
        if (!label) continue;
        label->ResizeBackground();
        label->AlignTextTop();
        engine::Transform& t = label->GetTransform();
        const engine::Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, -sum, p.z});
        sum += label->GetHeight();
        if (i + 1 < _authorsList.size())
            if (AuthorsLabel* next = _authorsList[i + 1].Get()) sum += Gap(label->Type(), next->Type());
    }
    if (!_parts.endingAdditionalLabels.empty()) {
        sum += _parts.offsets._membersToCategory;
        for (AuthorsLabel* label : _parts.endingAdditionalLabels) {
            if (!label) continue;
            engine::Transform& t = label->GetTransform();
            const engine::Vec3 p = t.LocalPosition();
            t.SetLocalPosition({p.x, -sum, p.z});
            sum += label->GetHeight() + _parts.offsets._postToMembers;
        }
    }
    _contentLength = sum + LastElementOffset;
    if (engine::ScrollView* view = _parts.clipView) view->SetContentHeight(_contentLength);
    if (ScrollableArea* area = _parts.scrollableArea) {
        area->SetContentLength(_contentLength);
        if (_parts.upperScrollBorder && _parts.lowerScrollBorder)
            area->SetVisibleAreaLength(std::abs(_parts.upperScrollBorder->GetTransform().Position().y -
                                                _parts.lowerScrollBorder->GetTransform().Position().y));
    }
}

} // namespace frontend
