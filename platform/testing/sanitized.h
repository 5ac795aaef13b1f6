#pragma once
// Whether the test program is built with the address sanitizer, whose bookkeeping changes
// what speeds and memory limits say.
namespace Qmtest {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitized = true;
#else
constexpr bool kAddressSanitized = false;
#endif
#else
constexpr bool kAddressSanitized = false;
#endif

} // namespace Qmtest
