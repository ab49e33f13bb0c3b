#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Trackable.h"
#include "engine/text/Label.h"

#include <string>
#include <vector>

namespace engine {

class GameObject;
class TextRenderer;

// A drop-down list: a box showing the chosen option; a tap opens the options under it (nearer the camera
// than what lies below, so they take the taps), a tap on one chooses it and closes the list, a second tap
// on the box closes it unchanged. OnValueChanged is raised only when a choice changes the value, so the
// option shown at the start never fires by itself. Its objects take the layer of the drop-down's object.
class DropDown : public Component {
public:
    void Setup(TextRenderer& text, Vec2 size, std::vector<std::string> options, float fontSize = 0.3f);

    const std::vector<std::string>& Options() const { return _options; }
    int Value() const { return _value; }
    // Out-of-range values are ignored.
    void SetValueWithoutNotify(int value);
    bool IsOpen() const;
    void Open();
    void Close();
    // What a tap on option `index` does.
    void Choose(int index);
    Vec2 Size() const { return _size; }
    std::string CaptionText() const;

    Event<int> OnValueChanged;

protected:
    void OnDisable() override;

private:
    GameObject& Box(GameObject& parent, const std::string& name, Vec3 at, const std::string& text, Color fill);

    TextRenderer* _text = nullptr;
    Vec2 _size{3, 0.6f};
    float _fontSize = 0.3f;
    std::vector<std::string> _options;
    int _value = 0;
    Ref<Label> _caption;
    Ref<GameObject> _list;
    std::vector<Subscription> _subscriptions;
};

} // namespace engine
