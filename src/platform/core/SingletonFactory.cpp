/*
 * Records how to destroy each singleton in the order they were entered, and runs those steps from
 * the last back.
 */
#include "platform/core/SingletonFactory.hpp"

#include <stdexcept>
#include <vector>

namespace ruvid::platform {

namespace {

std::vector<void (*)()> destroyers;

} // namespace

void SingletonFactory::enter(bool exists, void (*destroy)()) {
    if (exists)
        throw std::logic_error("a singleton was made twice");
    destroyers.push_back(destroy);
}

void SingletonFactory::clear() {
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        // The entry leaves the list first, since destroy may make another singleton, whose own
        // entry this loop then runs too.
        destroyers.pop_back();
        destroy();
    }
}

} // namespace ruvid::platform
