#include "PopupLook.h"

#include <gtest/gtest.h>

using namespace popuptest;
using core::PopupId;

namespace {
const std::vector<PopupId> Stock{PopupId::Win, PopupId::ConfirmExit, PopupId::Push, PopupId::Settings,
                                 PopupId::PopupParentControlAge};
} // namespace

TEST(StockPopupLook, EveryStockPopupFitsTheScreenAtEachAspect) {
    ExpectPopupsFitTheScreen(Stock);
}

TEST(StockPopupLook, EveryLabelFitsItsBoxInEveryLanguage) {
    ExpectLabelsFitInEveryLanguage(Stock);
}
