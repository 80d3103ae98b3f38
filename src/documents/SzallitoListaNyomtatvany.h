#pragma once

#include "documents/DokumentumListaNyomtatvany.h"
#include "documents/ListaSzuro.h"

namespace documents {

/// The list of issued delivery notes: two lines per note, the note's values and under them
/// the customer with the note's material and labour, as FejlecLista::szallitok gives them.
class SzallitoListaNyomtatvany : public DokumentumListaNyomtatvany {
public:
    SzallitoListaNyomtatvany(const kozos::Beallitasok& beallitasok, const ListaSzuro& szuro);

    void columnHeader(platform::report::Band& band,
                      const platform::report::Context& context) const override;
    void detail(platform::report::Band& band, const platform::db::Row& row,
                const QStringList& cells) const override;

private:
    /// The columns of a note's first line and of its second.
    std::vector<platform::report::Column> elsoSor() const;
    std::vector<platform::report::Column> masodikSor() const;

    /// Where the customer's title stands on the first line, beside the note's number.
    platform::report::Column m_vevoCim;
};

} // namespace documents
