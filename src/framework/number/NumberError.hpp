#pragma once

#include <stdexcept>

namespace ruvid::framework {

/// The family of failures that decimal numbers raise.
class NumberError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text is not a decimal number.
class NumberFormatError : public NumberError {
public:
    using NumberError::NumberError;
};

/// A value has no decimal form, such as not-a-number.
class NumberArgumentError : public NumberError {
public:
    using NumberError::NumberError;
};

/// An operation has no result, such as a division by zero.
class ArithmeticError : public NumberError {
public:
    using NumberError::NumberError;
};

} // namespace ruvid::framework
