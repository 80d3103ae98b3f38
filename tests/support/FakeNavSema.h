#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

struct _xmlSchema;

/// The tax authority's schema set (common, base, data, api) for checking requests and invoice
/// data in the fake server. Parsed once; validate() may run in another thread.
class FakeNavSema {
public:
    /// Throws std::runtime_error when the schemas cannot be parsed.
    explicit FakeNavSema(const QString& xsdMappa);
    ~FakeNavSema();
    FakeNavSema(const FakeNavSema&) = delete;
    FakeNavSema& operator=(const FakeNavSema&) = delete;

    /// Empty when the document is valid; otherwise one line per error.
    QStringList validate(const QByteArray& xml) const;

private:
    _xmlSchema* m_schema = nullptr;
};
