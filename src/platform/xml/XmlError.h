#pragma once

#include <stdexcept>

namespace platform::xml {

/// A DOM operation that cannot be done: text read from an element that has child elements,
/// a document that does not parse.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value whose text is not a literal of the kind asked for (also an empty element).
class ConversionError : public XmlError {
public:
    using XmlError::XmlError;
};

/// An index outside a node list.
class IndexError : public XmlError {
public:
    using XmlError::XmlError;
};

} // namespace platform::xml
