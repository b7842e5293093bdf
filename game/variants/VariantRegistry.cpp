#include "variants/VariantRegistry.h"

namespace quorvane {

const Variant& VariantOf(GameVariant id) {
    return *Variants()[static_cast<std::size_t>(id)];
}

const Variant* VariantNamed(std::string_view word) {
    for (const Variant* variant : Variants())
        if (variant->Word() == word) return variant;
    return nullptr;
}

} // namespace quorvane
