#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>

struct _xmlSchema;

namespace platform::xml {

/// A schema file that could not be loaded or compiled.
class SchemaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One finding of a validation: 1-based line and position (0 when unknown),
/// the validator's reason and the text of that line of the document.
struct ValidationIssue {
    int line = 0;
    int column = 0;
    QString message;
    QString sourceLine;
};

struct ValidationResult {
    bool wellFormed = false;
    bool valid = false;
    /// Every schema error in document order; a document that is not well-formed gives
    /// only its first parse error.
    QList<ValidationIssue> issues;
};

/// A set of XML schemas compiled once (libxml2) and shared by any number of validations.
/// The schema files may import each other's namespaces without file locations: the set
/// imports every namespace with its file itself, in the order given.
class SchemaSet {
public:
    struct Source {
        QString namespaceUri;
        QString filePath;
    };

    /// Throws SchemaError "Xsd Load error: <path>" when a file is missing or not well-formed,
    /// or when the set does not compile.
    explicit SchemaSet(const QList<Source>& sources);
    ~SchemaSet();
    SchemaSet(const SchemaSet&) = delete;
    SchemaSet& operator=(const SchemaSet&) = delete;

    /// Validates a document held in memory; safe to call repeatedly on one set.
    ValidationResult validate(const QByteArray& document) const;

    /// The compiled set of these sources, compiled on first use and kept for the process.
    static std::shared_ptr<const SchemaSet> shared(const QList<Source>& sources);

private:
    _xmlSchema* m_schema = nullptr;
};

} // namespace platform::xml
