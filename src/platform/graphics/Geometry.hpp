/*
 * Plain value types for plane geometry, in doubles, with y growing downwards so that a bottom edge
 * is the larger y. Operations return new values and leave their operands alone. Points and sizes
 * build rectangles, and a matrix carries points and rectangles from one coordinate space to
 * another. Nothing is validated on construction, so callers must expect empty or negative extents,
 * and divisions by a zero size follow floating-point rules instead of throwing.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace ruvid {

/// A 24-bit colour, red in the high byte.
using Color = std::uint32_t;

/// Lets whole and fractional measures stand side by side in braces.
template <typename T>
concept Measure = std::is_arithmetic_v<T>;

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(Measure auto x, Measure auto y) : x(x), y(y) {}

    // Exact comparison without tolerance: results that differ by rounding are unequal, and NaN
    // never equals itself.
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }

    [[nodiscard]] double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Measure auto width, Measure auto height) : width(width), height(height) {}

    constexpr bool operator==(const Size&) const = default;
    constexpr Size operator*(double factor) const { return {width * factor, height * factor}; }

    /// The scale at which this size just fits into `area`.
    [[nodiscard]] constexpr double scaleToFit(Size area) const {
        // The smaller ratio wins, so neither side overflows: 200 by 100 into 100 by 100 gives
        // min(0.5, 1) = 0.5, hence 100 by 50.
        return std::min(area.width / width, area.height / height);
    }

    /// The scale at which this size just covers `area`.
    [[nodiscard]] constexpr double scaleToCover(Size area) const {
        // The larger ratio wins, so no gap remains: 200 by 100 over 100 by 100 gives max(0.5, 1) =
        // 1, and the width overhangs.
        return std::max(area.width / width, area.height / height);
    }
};

// Stored as origin and extent, so moving it leaves the size alone. Edges given in the wrong order
// yield a negative extent, which counts as empty.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Measure auto x, Measure auto y, Measure auto width, Measure auto height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Point origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}
    constexpr explicit Rect(Size size) : Rect(Point(), size) {}

    static constexpr Rect fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr bool operator==(const Rect&) const = default;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point origin() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    // Negating the positive test makes NaN extents empty too, which `width <= 0` would let
    // through.
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle, the other two do not.
    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        // Strict comparisons, so rectangles that merely share an edge do not intersect.
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    [[nodiscard]] constexpr Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        // The outer max keeps extents from going negative when the two lie apart: spans 0 to 10
        // and 20 to 30 give left 20 and right max(20, 10) = 20, so width 0.
        return fromEdges(left, top, std::max(left, std::min(right(), other.right())),
                         std::max(top, std::min(bottom(), other.bottom())));
    }

    [[nodiscard]] constexpr Rect united(const Rect& other) const {
        // Empty rectangles still count: uniting a default one with 10, 10, 5, 5 gives 0, 0, 15,
        // 15.
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    [[nodiscard]] constexpr Rect translated(Point offset) const { return {origin() + offset, size()}; }

    [[nodiscard]] constexpr Rect inflated(double margin) const {
        // A negative margin shrinks, and one beyond half a side leaves a negative extent.
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
};

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr bool operator==(const Matrix&) const = default;

    /// The transformation that lays `from` onto `to`.
    static constexpr Matrix mapping(const Rect& from, const Rect& to) {
        // `from` needs non-zero sides, or the scales become infinite or NaN.
        const double scaleX = to.width / from.width;
        const double scaleY = to.height / from.height;
        return {scaleX, 0, 0, scaleY, to.x - from.x * scaleX, to.y - from.y * scaleY};
    }

    /// `inner` first, then this.
    constexpr Matrix operator*(const Matrix& inner) const {
        // The inner translation passes through the outer scale, so order matters: doubling after a
        // shift by 10 has tx 20, the reverse 10.
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    [[nodiscard]] constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The smallest upright rectangle around the transformed one.
    [[nodiscard]] constexpr Rect apply(const Rect& rect) const {
        // One corner and the two edge vectors leaving it suffice. Negative components pull the
        // left or top edge back: a quarter turn with b = 1, c = -1 takes 0, 0, 4, 2 to -2, 0, 2,
        // 4.
        const Point origin = apply(rect.origin());
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
                std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
    }

    [[nodiscard]] constexpr double determinant() const { return a * d - b * c; }

    /// A matrix that squeezes the plane flat has no inverse, and gives one that takes every point to 0, 0.
    [[nodiscard]] constexpr Matrix inverted() const {
        // Only an exact zero is caught; a tiny determinant gives huge entries.
        const double k = determinant() == 0 ? 0 : 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }
};

} // namespace ruvid
