#pragma once
#include "engine/Component.h"
#include "engine/Trackable.h"
#include "frontend/authors/AuthorsListHolder.h"
#include "frontend/authors/Buffer.h"

#include <vector>

namespace engine {
class ScrollView;
}

namespace frontend {

class ScrollableArea;

// The credits screen: the list's headings, roles and members as labels stacked from the top with the gaps
// the template sets, in a scroll area sized to fit. A heading shows only when one of its roles does; a role
// shows when it has a name and members.
class AuthorsScrollableArea : public engine::Component {
public:
    static constexpr float LastElementOffset = 1.0f;

    struct Offsets {
        float _categoryToPost = 0.6f;
        float _postToMembers = 0.2f;
        float _membersToCategory = 1.0f;
        float _membersToPost = 0.6f;
    };
    struct Parts {
        AuthorsListHolder* holder = nullptr;
        ScrollableArea* scrollableArea = nullptr;
        engine::ScrollView* clipView = nullptr; // a clipping view, sized like the scroll area
        engine::GameObject* upperScrollBorder = nullptr;
        engine::GameObject* lowerScrollBorder = nullptr;
        engine::GameObject* labelsParent = nullptr;
        Buffer categoryLabelBuffer, postLabelBuffer, membersLabelBuffer;
        Offsets offsets;
        std::vector<AuthorsLabel*> endingAdditionalLabels;
    };

    void Setup(Parts parts);
    // Makes the labels; the layout follows at the end of the frame, once they have measured their text.
    void Build();
    void Layout();
    const std::vector<engine::Ref<AuthorsLabel>>& Labels() const { return _authorsList; }
    float ContentLength() const { return _contentLength; }
    bool LaidOut() const { return _laidOut; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void AddLabel(Buffer& buffer, LabelType type, const std::string& text);
    float Gap(LabelType from, LabelType to) const;

    Parts _parts;
    std::vector<engine::Ref<AuthorsLabel>> _authorsList;
    float _contentLength = LastElementOffset;
    bool _built = false;
    bool _laidOut = false;
};

} // namespace frontend
