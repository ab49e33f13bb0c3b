#pragma once
#include "engine/Trackable.h"
#include "engine/ui/ScrollView.h"

namespace frontend {

// The panel's hold on one of its scroll views.
class ScrollRectBuilder {
public:
    void Attach(engine::ScrollView& view) { _view = engine::Ref<engine::ScrollView>(view); }
    engine::ScrollView* View() const { return _view.Get(); }
    void Rebuild(float height) {
        if (auto* v = _view.Get()) v->SetContentHeight(height);
    }
    void Reset() {
        if (auto* v = _view.Get()) v->ResetToTop();
    }

private:
    engine::Ref<engine::ScrollView> _view;
};

} // namespace frontend
