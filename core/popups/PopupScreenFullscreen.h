#pragma once
#include "core/popups/AbstractPopupScreen.h"
#include "engine/Task.h"

#include <utility>
#include <vector>

namespace engine {
class Renderer;
}

namespace core {

class UniversalSprite;

// A popup that fades in two phases: its backgrounds, then its content (elements grow, sprites and labels
// fade to the alpha the template gave them); out in the reverse order. Each phase takes half the time.
class PopupScreenFullscreen : public AbstractPopupScreen {
public:
    PopupScreenFullscreen();

    float showTime = 0.4f;
    float hideTime = 0.2f;

    // Each starts invisible (alpha 0, scale 0) as soon as the popup wakes, remembering its template alpha.
    void AddMainBackground(UniversalSprite& background);
    void AddElement(engine::GameObject& element);
    void AddSprite(engine::Renderer& sprite);
    void AddLabel(engine::Renderer& label);

protected:
    void Awake() override;
    void OnShow(Action callback) override;
    void OnHide(Action callback) override;
    virtual engine::Task OnShowRoutine(Action callback);
    virtual engine::Task OnHideRoutine(Action callback);

private:
    struct Faded {
        engine::Ref<engine::Renderer> renderer;
        float alpha = 1;
    };
    struct FadedBackground {
        engine::Ref<UniversalSprite> sprite;
        float alpha = 1;
    };
    void Prepare(Faded& faded);
    void Prepare(FadedBackground& faded);
    void FadeBackgrounds(bool toTemplateAlpha, double time);
    void Prepare(engine::GameObject& element);
    void FadeAll(std::vector<Faded>& list, bool toTemplateAlpha, double time);
    void ScaleAll(float scale, double time);

    std::vector<FadedBackground> _mainBG;
    std::vector<engine::Ref<engine::GameObject>> _elems;
    std::vector<Faded> _sprites;
    std::vector<Faded> _labels;
    bool _awake = false;
};

} // namespace core
