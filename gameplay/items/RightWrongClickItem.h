#pragma once
#include "engine/tween/Tween.h"
#include "gameplay/items/BaseClickItem.h"

#include <string>

namespace gameplay {

class ItemsProgressBarItem;
class RightWrongVoiceController;

// A tap item that is either right (a tap finds it) or wrong (a tap says so and flashes its outline). Its
// icon for the icon row is part of its template.
class RightWrongClickItem : public BaseClickItem {
public:
    static constexpr double OutlineTime = 0.15;
    // The size a found item grows to in the middle of the screen when its template gives none.
    static constexpr float DefaultScaleHiddenObject = 2.5f;

    void Inject(engine::Container& container) override;

    ItemsProgressBarItem* ProgressBarObj() const { return _progressBarObj.Get(); }
    void SetProgressBarObj(ItemsProgressBarItem* icon);
    bool IsRightItem() const { return _isRightItem; }
    void SetIsRightItem(bool right) { _isRightItem = right; }
    const std::string& SfxKey() const { return _sfxKey; }
    void SetSfxKey(std::string key) { _sfxKey = std::move(key); }
    void SetOutline(engine::Renderer* outline);
    // 0 means the default.
    float ScaleHiddenObject() const { return _scaleHiddenObject; }
    void SetScaleHiddenObject(float scale) { _scaleHiddenObject = scale; }

    void PrepeareItem() override;
    bool IsAvailable() const override;

protected:
    void ButtonAction() override;

private:
    void ShowOutline();

    RightWrongVoiceController* _rightWrong = nullptr;
    engine::Ref<ItemsProgressBarItem> _progressBarObj;
    bool _isRightItem = false;
    std::string _sfxKey;
    engine::Ref<engine::Renderer> _outline;
    engine::Tween _outlineTween;
    float _scaleHiddenObject = 0;
};

} // namespace gameplay
