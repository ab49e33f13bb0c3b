/*
 * Builds the language property from the container's services, choosing which locale it reads.
 */
#include "core/analytics/LanguageProperty.h"

#include "engine/Engine.h"

namespace core {

std::unique_ptr<LanguageProperty> LanguageProperty::Create(engine::Container& c) {
    engine::Locale* locale = c.TryResolve<engine::Locale>();
    // The engine is resolved only when no locale is bound.
    if (!locale) locale = &c.Resolve<engine::Engine>().DeviceLocale();
    return std::make_unique<LanguageProperty>(c.Resolve<IDebugService>(), c.Resolve<IAnalyticsService>(),
                                              *locale);
}

} // namespace core
