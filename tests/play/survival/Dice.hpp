#pragma once

#include <algorithm>
#include <random>

namespace ruvid::test {

/// A test's own source of chance. Unlike the game's, it runs on through a restart.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From 0 to `count` - 1.
    int below(std::integral auto count) {
        return std::uniform_int_distribution(0, static_cast<int>(count) - 1)(m_engine);
    }

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(m_engine); }
    bool oneIn(int count) { return below(count) == 0; }

    /// As often between 1 and 10 as between 10 and 100.
    double magnitude(double low, double high) { return low * std::pow(high / low, between(0, 1)); }

    const auto& pick(const auto& choices) { return std::data(choices)[below(std::size(choices))]; }

    /// Each choice is as likely as its `weight` says.
    const auto& pickWeighted(const auto& choices) {
        std::vector<double> weights;
        for (const auto& choice : choices)
            weights.push_back(choice.weight);
        return std::data(choices)[std::discrete_distribution(weights.begin(), weights.end())(m_engine)];
    }

    /// At most `count` of the choices, in a random order.
    template <typename T>
    std::vector<T> sample(std::vector<T> choices, std::size_t count) {
        std::ranges::shuffle(choices, m_engine);
        if (choices.size() > count)
            choices.erase(choices.begin() + count, choices.end());
        return choices;
    }

private:
    std::mt19937 m_engine;
};

} // namespace ruvid::test
