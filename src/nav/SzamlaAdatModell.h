/*
 * Gives typed access to an InvoiceData document. Each class is a thin view over one DOM node, and
 * every view of the same element shares that node's state. A writer starts at newInvoiceData() and
 * walks down. Accessors return the view of a complex child. Setters write a leaf as text, boolean
 * or number. List types handle repeated children, either inside a named wrapper element or
 * directly under the parent. The call that first reaches a child is what puts it into the
 * document, so the order of calls fixes the order of the output and must follow the order in which
 * members appear here.
 */
#pragma once

#include "platform/xml/XmlNode.h"
#include "platform/xml/XmlNodeList.h"

#include <QString>

// The tax authority's invoice data document (InvoiceData, interface 3.0) element by element:
// one class per element type of the data schema and of the base types it uses, children in
// schema order. Classes hold nothing of their own; every value lives in the DOM. A child is
// created when first touched, so a writer touches children in schema order. The children of
// the base types (tax number, address) are created in the base namespace.
namespace nav::szamlaadat {

using platform::xml::Node;
using platform::xml::TextNodeList;
using platform::xml::TypedNodeList;
using platform::xml::UnsignedNodeList;

/// The data schema's namespace (the document's default namespace).
QString adatNevter();
/// The base schema's namespace, declared with the prefix "dmbase".
QString alapNevter();

// Three leaves, in the order originalInvoiceNumber, modifyWithoutMaster, modificationIndex. A
// writer calls the setters in that order, because each first call appends its element after the
// ones already present.
class InvoiceReferenceType : public Node {
public:
    InvoiceReferenceType() = default;
    explicit InvoiceReferenceType(const Node& n) : Node(n) {}

    QString originalInvoiceNumber() const
    {
        return childText(QStringLiteral("originalInvoiceNumber"));
    }
    bool modifyWithoutMaster() const { return childBoolean(QStringLiteral("modifyWithoutMaster")); }
    // modificationIndex is read and written as a signed 32-bit integer through childInteger and
    // setChildInteger. lineNumber and lineNumberReference go through the unsigned variants.
    qint32 modificationIndex() const { return childInteger(QStringLiteral("modificationIndex")); }

    void setOriginalInvoiceNumber(const QString& v)
    {
        setChildText(QStringLiteral("originalInvoiceNumber"), v);
    }
    void setModifyWithoutMaster(bool v)
    {
        setChildBoolean(QStringLiteral("modifyWithoutMaster"), v);
    }
    void setModificationIndex(qint32 v) { setChildInteger(QStringLiteral("modificationIndex"), v); }
};

// Unlike the data-schema types, which use childText and setChildText with no namespace, every part
// here is reached through child() with alapNevter(). Set taxpayerId, then vatCode, then
// countyCode. Example: calling setCountyCode first would put countyCode ahead of taxpayerId in the
// output.
class TaxNumberType : public Node {
public:
    TaxNumberType() = default;
    explicit TaxNumberType(const Node& n) : Node(n) {}

    // A getter reaches its part through child(), the same call that creates children for writers.
    // So reading taxpayerId() of a tax number that has none adds an empty taxpayerId element to
    // the document.
    QString taxpayerId() const { return child(QStringLiteral("taxpayerId"), alapNevter()).text(); }
    QString vatCode() const { return child(QStringLiteral("vatCode"), alapNevter()).text(); }
    QString countyCode() const { return child(QStringLiteral("countyCode"), alapNevter()).text(); }

    void setTaxpayerId(const QString& v)
    {
        child(QStringLiteral("taxpayerId"), alapNevter()).setText(v);
    }
    // vatCode and countyCode are plain text here. No length or digit check happens in this class,
    // so the caller's string is stored as given.
    void setVatCode(const QString& v) { child(QStringLiteral("vatCode"), alapNevter()).setText(v); }
    void setCountyCode(const QString& v)
    {
        child(QStringLiteral("countyCode"), alapNevter()).setText(v);
    }
};

// An address held in five free-text parts, all in the base namespace. The order is countryCode,
// region, postalCode, city, additionalAddressDetail. A writer skips the parts it lacks but keeps
// the order of the rest. Example: setCity before setPostalCode would write city first.
class SimpleAddressType : public Node {
public:
    SimpleAddressType() = default;
    explicit SimpleAddressType(const Node& n) : Node(n) {}

    // Like the tax number getters, these go through child(), so reading an absent part creates it
    // empty.
    QString countryCode() const
    {
        return child(QStringLiteral("countryCode"), alapNevter()).text();
    }
    QString region() const { return child(QStringLiteral("region"), alapNevter()).text(); }
    QString postalCode() const { return child(QStringLiteral("postalCode"), alapNevter()).text(); }
    QString city() const { return child(QStringLiteral("city"), alapNevter()).text(); }
    QString additionalAddressDetail() const
    {
        return child(QStringLiteral("additionalAddressDetail"), alapNevter()).text();
    }

    void setCountryCode(const QString& v)
    {
        child(QStringLiteral("countryCode"), alapNevter()).setText(v);
    }
    void setRegion(const QString& v) { child(QStringLiteral("region"), alapNevter()).setText(v); }
    void setPostalCode(const QString& v)
    {
        child(QStringLiteral("postalCode"), alapNevter()).setText(v);
    }
    void setCity(const QString& v) { child(QStringLiteral("city"), alapNevter()).setText(v); }
    void setAdditionalAddressDetail(const QString& v)
    {
        child(QStringLiteral("additionalAddressDetail"), alapNevter()).setText(v);
    }
};

// The street-level form of an address, all parts in the base namespace. Members run from
// countryCode to lotNumber in output order. A writer calls only the setters it needs, in that
// order, since a part never touched is never created.
class DetailedAddressType : public Node {
public:
    DetailedAddressType() = default;
    explicit DetailedAddressType(const Node& n) : Node(n) {}

    QString countryCode() const
    {
        return child(QStringLiteral("countryCode"), alapNevter()).text();
    }
    QString region() const { return child(QStringLiteral("region"), alapNevter()).text(); }
    QString postalCode() const { return child(QStringLiteral("postalCode"), alapNevter()).text(); }
    QString city() const { return child(QStringLiteral("city"), alapNevter()).text(); }
    QString streetName() const { return child(QStringLiteral("streetName"), alapNevter()).text(); }
    QString publicPlaceCategory() const
    {
        return child(QStringLiteral("publicPlaceCategory"), alapNevter()).text();
    }
    QString number() const { return child(QStringLiteral("number"), alapNevter()).text(); }
    QString building() const { return child(QStringLiteral("building"), alapNevter()).text(); }
    QString staircase() const { return child(QStringLiteral("staircase"), alapNevter()).text(); }
    QString floor() const { return child(QStringLiteral("floor"), alapNevter()).text(); }
    QString door() const { return child(QStringLiteral("door"), alapNevter()).text(); }
    QString lotNumber() const { return child(QStringLiteral("lotNumber"), alapNevter()).text(); }

    // The first five setters match SimpleAddressType's names. They are separate methods on a
    // separate class, so an address written in this form does not share code paths with the simple
    // form.
    void setCountryCode(const QString& v)
    {
        child(QStringLiteral("countryCode"), alapNevter()).setText(v);
    }
    void setRegion(const QString& v) { child(QStringLiteral("region"), alapNevter()).setText(v); }
    void setPostalCode(const QString& v)
    {
        child(QStringLiteral("postalCode"), alapNevter()).setText(v);
    }
    void setCity(const QString& v) { child(QStringLiteral("city"), alapNevter()).setText(v); }
    void setStreetName(const QString& v)
    {
        child(QStringLiteral("streetName"), alapNevter()).setText(v);
    }
    void setPublicPlaceCategory(const QString& v)
    {
        child(QStringLiteral("publicPlaceCategory"), alapNevter()).setText(v);
    }
    // number, building, staircase, floor and door are text, not integers. A value such as "12/A"
    // is stored unchanged.
    void setNumber(const QString& v) { child(QStringLiteral("number"), alapNevter()).setText(v); }
    void setBuilding(const QString& v)
    {
        child(QStringLiteral("building"), alapNevter()).setText(v);
    }
    void setStaircase(const QString& v)
    {
        child(QStringLiteral("staircase"), alapNevter()).setText(v);
    }
    void setFloor(const QString& v) { child(QStringLiteral("floor"), alapNevter()).setText(v); }
    void setDoor(const QString& v) { child(QStringLiteral("door"), alapNevter()).setText(v); }
    void setLotNumber(const QString& v)
    {
        child(QStringLiteral("lotNumber"), alapNevter()).setText(v);
    }
};

// Holds one of two address forms. Each accessor creates its child, so a writer calls
// simpleAddress() or detailedAddress(), not both; calling both leaves two address elements under
// one parent. Unlike the data-schema accessors, both children are looked up in the base namespace.
class AddressType : public Node {
public:
    AddressType() = default;
    explicit AddressType(const Node& n) : Node(n) {}

    SimpleAddressType simpleAddress() const
    {
        return SimpleAddressType(child(QStringLiteral("simpleAddress"), alapNevter()));
    }
    DetailedAddressType detailedAddress() const
    {
        return DetailedAddressType(child(QStringLiteral("detailedAddress"), alapNevter()));
    }
};

// Seller data. Its own children are named without a namespace argument. The tax number and address
// views it returns put their inner parts in the base namespace. Output order follows the members:
// supplierTaxNumber, groupMemberTaxNumber, communityVatNumber, supplierName, supplierAddress,
// supplierBankAccountNumber, individualExemption, exciseLicenceNum.
class SupplierInfoType : public Node {
public:
    SupplierInfoType() = default;
    explicit SupplierInfoType(const Node& n) : Node(n) {}

    // Complex children have no setter; a writer takes the view returned here and calls its
    // setters, for example supplierTaxNumber().setTaxpayerId(...).
    TaxNumberType supplierTaxNumber() const
    {
        return TaxNumberType(child(QStringLiteral("supplierTaxNumber")));
    }
    // The accessor alone adds an empty groupMemberTaxNumber, so it is touched only when a value
    // will be written. It has to be touched between supplierTaxNumber and communityVatNumber to
    // keep the order.
    TaxNumberType groupMemberTaxNumber() const
    {
        return TaxNumberType(child(QStringLiteral("groupMemberTaxNumber")));
    }
    QString communityVatNumber() const { return childText(QStringLiteral("communityVatNumber")); }
    QString supplierName() const { return childText(QStringLiteral("supplierName")); }
    AddressType supplierAddress() const
    {
        return AddressType(child(QStringLiteral("supplierAddress")));
    }
    QString supplierBankAccountNumber() const
    {
        return childText(QStringLiteral("supplierBankAccountNumber"));
    }
    // individualExemption is written through setChildBoolean, so the text form of true and false
    // comes from the DOM layer, not from this class.
    bool individualExemption() const { return childBoolean(QStringLiteral("individualExemption")); }
    QString exciseLicenceNum() const { return childText(QStringLiteral("exciseLicenceNum")); }

    void setCommunityVatNumber(const QString& v)
    {
        setChildText(QStringLiteral("communityVatNumber"), v);
    }
    void setSupplierName(const QString& v) { setChildText(QStringLiteral("supplierName"), v); }
    void setSupplierBankAccountNumber(const QString& v)
    {
        setChildText(QStringLiteral("supplierBankAccountNumber"), v);
    }
    void setIndividualExemption(bool v)
    {
        setChildBoolean(QStringLiteral("individualExemption"), v);
    }
    void setExciseLicenceNum(const QString& v)
    {
        setChildText(QStringLiteral("exciseLicenceNum"), v);
    }
};

// A tax number with one extra child. The inherited taxpayerId, vatCode and countyCode go to the
// base namespace. groupMemberTaxNumber is looked up without a namespace argument and so lands
// where the other data-schema children do. Set the three inherited parts first so that
// groupMemberTaxNumber is appended after them.
class CustomerTaxNumberType : public TaxNumberType {
public:
    CustomerTaxNumberType() = default;
    explicit CustomerTaxNumberType(const Node& n) : TaxNumberType(n) {}

    // This hides nothing from TaxNumberType, which has no member of this name. It only adds the
    // nested tax number, whose own parts again go to the base namespace.
    TaxNumberType groupMemberTaxNumber() const
    {
        return TaxNumberType(child(QStringLiteral("groupMemberTaxNumber")));
    }
};

// Three alternative buyer identifiers. Touching any accessor or setter adds its element, so a
// writer touches only the one that applies. Touching customerTaxNumber() and then
// setCommunityVatNumber() would leave both in the document.
class CustomerVatDataType : public Node {
public:
    CustomerVatDataType() = default;
    explicit CustomerVatDataType(const Node& n) : Node(n) {}

    // The returned view writes taxpayerId, vatCode and countyCode in the base namespace, and
    // groupMemberTaxNumber, if touched, after them.
    CustomerTaxNumberType customerTaxNumber() const
    {
        return CustomerTaxNumberType(child(QStringLiteral("customerTaxNumber")));
    }
    QString communityVatNumber() const { return childText(QStringLiteral("communityVatNumber")); }
    QString thirdStateTaxId() const { return childText(QStringLiteral("thirdStateTaxId")); }

    void setCommunityVatNumber(const QString& v)
    {
        setChildText(QStringLiteral("communityVatNumber"), v);
    }
    void setThirdStateTaxId(const QString& v)
    {
        setChildText(QStringLiteral("thirdStateTaxId"), v);
    }
};

// Buyer data, output in the order customerVatStatus, customerVatData, customerName,
// customerAddress, customerBankAccountNumber. setCustomerVatStatus comes first, so it is called
// before customerVatData() is touched.
class CustomerInfoType : public Node {
public:
    CustomerInfoType() = default;
    explicit CustomerInfoType(const Node& n) : Node(n) {}

    // The status is free text here; nothing in this class restricts it to the values the schema
    // allows.
    QString customerVatStatus() const { return childText(QStringLiteral("customerVatStatus")); }
    CustomerVatDataType customerVatData() const
    {
        return CustomerVatDataType(child(QStringLiteral("customerVatData")));
    }
    QString customerName() const { return childText(QStringLiteral("customerName")); }
    AddressType customerAddress() const
    {
        return AddressType(child(QStringLiteral("customerAddress")));
    }
    QString customerBankAccountNumber() const
    {
        return childText(QStringLiteral("customerBankAccountNumber"));
    }

    void setCustomerVatStatus(const QString& v)
    {
        setChildText(QStringLiteral("customerVatStatus"), v);
    }
    void setCustomerName(const QString& v) { setChildText(QStringLiteral("customerName"), v); }
    void setCustomerBankAccountNumber(const QString& v)
    {
        setChildText(QStringLiteral("customerBankAccountNumber"), v);
    }
};

// Order is fiscalRepresentativeTaxNumber, fiscalRepresentativeName, fiscalRepresentativeAddress,
// fiscalRepresentativeBankAccountNumber. The tax number and address views are taken through
// accessors, and the name and bank account through setters, interleaved in that order.
class FiscalRepresentativeType : public Node {
public:
    FiscalRepresentativeType() = default;
    explicit FiscalRepresentativeType(const Node& n) : Node(n) {}

    TaxNumberType fiscalRepresentativeTaxNumber() const
    {
        return TaxNumberType(child(QStringLiteral("fiscalRepresentativeTaxNumber")));
    }
    QString fiscalRepresentativeName() const
    {
        return childText(QStringLiteral("fiscalRepresentativeName"));
    }
    AddressType fiscalRepresentativeAddress() const
    {
        return AddressType(child(QStringLiteral("fiscalRepresentativeAddress")));
    }
    QString fiscalRepresentativeBankAccountNumber() const
    {
        return childText(QStringLiteral("fiscalRepresentativeBankAccountNumber"));
    }

    void setFiscalRepresentativeName(const QString& v)
    {
        setChildText(QStringLiteral("fiscalRepresentativeName"), v);
    }
    void setFiscalRepresentativeBankAccountNumber(const QString& v)
    {
        setChildText(QStringLiteral("fiscalRepresentativeBankAccountNumber"), v);
    }
};

// Two bases share one node. Node is the orderNumbers wrapper itself. TextNodeList is bound to the
// same node with the item name "orderNumber", so list operations add or read orderNumber children
// inside the wrapper, not under its parent.
class OrderNumbersType : public Node, public TextNodeList {
public:
    OrderNumbersType() = default;
    explicit OrderNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("orderNumber"))
    {
    }
};

// Same wrapper-plus-list pattern as OrderNumbersType; the items are named deliveryNote.
class DeliveryNotesType : public Node, public TextNodeList {
public:
    DeliveryNotesType() = default;
    explicit DeliveryNotesType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("deliveryNote"))
    {
    }
};

// Dates are kept as text items named shippingDate. The list does no date parsing, so the writer
// supplies them already formatted.
class ShippingDatesType : public Node, public TextNodeList {
public:
    ShippingDatesType() = default;
    explicit ShippingDatesType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("shippingDate"))
    {
    }
};

// Items named contractNumber inside the contractNumbers wrapper.
class ContractNumbersType : public Node, public TextNodeList {
public:
    ContractNumbersType() = default;
    explicit ContractNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("contractNumber"))
    {
    }
};

// Items named supplierCompanyCode. Only the item name differs from CustomerCompanyCodesType; the
// wrapper name comes from the accessor that builds the view.
class SupplierCompanyCodesType : public Node, public TextNodeList {
public:
    SupplierCompanyCodesType() = default;
    explicit SupplierCompanyCodesType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("supplierCompanyCode"))
    {
    }
};

class CustomerCompanyCodesType : public Node, public TextNodeList {
public:
    CustomerCompanyCodesType() = default;
    explicit CustomerCompanyCodesType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("customerCompanyCode"))
    {
    }
};

// Items named dealerCode.
class DealerCodesType : public Node, public TextNodeList {
public:
    DealerCodesType() = default;
    explicit DealerCodesType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("dealerCode"))
    {
    }
};

// Items named costCenter.
class CostCentersType : public Node, public TextNodeList {
public:
    CostCentersType() = default;
    explicit CostCentersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("costCenter"))
    {
    }
};

// Items named projectNumber.
class ProjectNumbersType : public Node, public TextNodeList {
public:
    ProjectNumbersType() = default;
    explicit ProjectNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("projectNumber"))
    {
    }
};

// Items named generalLedgerAccountNumber.
class GeneralLedgerAccountNumbersType : public Node, public TextNodeList {
public:
    GeneralLedgerAccountNumbersType() = default;
    explicit GeneralLedgerAccountNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("generalLedgerAccountNumber"))
    {
    }
};

// Serves two wrappers, glnNumbersSupplier and glnNumbersCustomer. The wrapper name comes from the
// accessor that builds the view, while the items are named glnNumber in both.
class GlnNumbersType : public Node, public TextNodeList {
public:
    GlnNumbersType() = default;
    explicit GlnNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("glnNumber"))
    {
    }
};

// Items named materialNumber.
class MaterialNumbersType : public Node, public TextNodeList {
public:
    MaterialNumbersType() = default;
    explicit MaterialNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("materialNumber"))
    {
    }
};

// Items named itemNumber.
class ItemNumbersType : public Node, public TextNodeList {
public:
    ItemNumbersType() = default;
    explicit ItemNumbersType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("itemNumber"))
    {
    }
};

// Items named ekaerId.
class EkaerIdsType : public Node, public TextNodeList {
public:
    EkaerIdsType() = default;
    explicit EkaerIdsType(const Node& n)
        : Node(n), TextNodeList(n, QStringLiteral("ekaerId"))
    {
    }
};

// Lists of reference numbers, used as invoiceDetail's conventionalInvoiceInfo and as LineType's
// conventionalLineInfo. Each accessor adds its wrapper on first use, even an empty one. So a
// writer touches only the lists it will fill, in the order they appear here, from orderNumbers to
// ekaerIds.
class ConventionalInvoiceInfoType : public Node {
public:
    ConventionalInvoiceInfoType() = default;
    explicit ConventionalInvoiceInfoType(const Node& n) : Node(n) {}

    OrderNumbersType orderNumbers() const
    {
        return OrderNumbersType(child(QStringLiteral("orderNumbers")));
    }
    DeliveryNotesType deliveryNotes() const
    {
        return DeliveryNotesType(child(QStringLiteral("deliveryNotes")));
    }
    ShippingDatesType shippingDates() const
    {
        return ShippingDatesType(child(QStringLiteral("shippingDates")));
    }
    ContractNumbersType contractNumbers() const
    {
        return ContractNumbersType(child(QStringLiteral("contractNumbers")));
    }
    SupplierCompanyCodesType supplierCompanyCodes() const
    {
        return SupplierCompanyCodesType(child(QStringLiteral("supplierCompanyCodes")));
    }
    CustomerCompanyCodesType customerCompanyCodes() const
    {
        return CustomerCompanyCodesType(child(QStringLiteral("customerCompanyCodes")));
    }
    DealerCodesType dealerCodes() const
    {
        return DealerCodesType(child(QStringLiteral("dealerCodes")));
    }
    CostCentersType costCenters() const
    {
        return CostCentersType(child(QStringLiteral("costCenters")));
    }
    ProjectNumbersType projectNumbers() const
    {
        return ProjectNumbersType(child(QStringLiteral("projectNumbers")));
    }
    GeneralLedgerAccountNumbersType generalLedgerAccountNumbers() const
    {
        return GeneralLedgerAccountNumbersType(
            child(QStringLiteral("generalLedgerAccountNumbers")));
    }
    // Both GLN accessors return GlnNumbersType. They differ only in the wrapper element name, and
    // glnNumbersSupplier has to be touched before glnNumbersCustomer.
    GlnNumbersType glnNumbersSupplier() const
    {
        return GlnNumbersType(child(QStringLiteral("glnNumbersSupplier")));
    }
    GlnNumbersType glnNumbersCustomer() const
    {
        return GlnNumbersType(child(QStringLiteral("glnNumbersCustomer")));
    }
    MaterialNumbersType materialNumbers() const
    {
        return MaterialNumbersType(child(QStringLiteral("materialNumbers")));
    }
    ItemNumbersType itemNumbers() const
    {
        return ItemNumbersType(child(QStringLiteral("itemNumbers")));
    }
    EkaerIdsType ekaerIds() const { return EkaerIdsType(child(QStringLiteral("ekaerIds"))); }
};

// A named extra value. Through AdditionalDataTypeList it repeats directly under its parent as
// additionalInvoiceData, or as additionalLineData in LineType.
class AdditionalDataType : public Node {
public:
    AdditionalDataType() = default;
    explicit AdditionalDataType(const Node& n) : Node(n) {}

    QString dataName() const { return childText(QStringLiteral("dataName")); }
    QString dataDescription() const { return childText(QStringLiteral("dataDescription")); }
    QString dataValue() const { return childText(QStringLiteral("dataValue")); }

    // Set dataName, then dataDescription, then dataValue; each first call appends after the
    // previous one.
    void setDataName(const QString& v) { setChildText(QStringLiteral("dataName"), v); }
    void setDataDescription(const QString& v)
    {
        setChildText(QStringLiteral("dataDescription"), v);
    }
    void setDataValue(const QString& v) { setChildText(QStringLiteral("dataValue"), v); }
};

using AdditionalDataTypeList = TypedNodeList<AdditionalDataType>;

// Category, dates, currency and payment terms of the invoice. Dates, currency code and exchange
// rate are stored as the caller's strings, so their format is fixed by the writer, not here.
// Output order follows the getters, from invoiceCategory to additionalInvoiceData.
class InvoiceDetailType : public Node {
public:
    InvoiceDetailType() = default;
    explicit InvoiceDetailType(const Node& n) : Node(n) {}

    QString invoiceCategory() const { return childText(QStringLiteral("invoiceCategory")); }
    QString invoiceDeliveryDate() const { return childText(QStringLiteral("invoiceDeliveryDate")); }
    QString invoiceDeliveryPeriodStart() const
    {
        return childText(QStringLiteral("invoiceDeliveryPeriodStart"));
    }
    QString invoiceDeliveryPeriodEnd() const
    {
        return childText(QStringLiteral("invoiceDeliveryPeriodEnd"));
    }
    QString invoiceAccountingDeliveryDate() const
    {
        return childText(QStringLiteral("invoiceAccountingDeliveryDate"));
    }
    bool periodicalSettlement() const
    {
        return childBoolean(QStringLiteral("periodicalSettlement"));
    }
    bool smallBusinessIndicator() const
    {
        return childBoolean(QStringLiteral("smallBusinessIndicator"));
    }
    // currencyCode and exchangeRate are text. The rate passes into the DOM unconverted, so the
    // decimal places the caller writes are the ones that appear.
    QString currencyCode() const { return childText(QStringLiteral("currencyCode")); }
    QString exchangeRate() const { return childText(QStringLiteral("exchangeRate")); }
    bool utilitySettlementIndicator() const
    {
        return childBoolean(QStringLiteral("utilitySettlementIndicator"));
    }
    bool selfBillingIndicator() const
    {
        return childBoolean(QStringLiteral("selfBillingIndicator"));
    }
    QString paymentMethod() const { return childText(QStringLiteral("paymentMethod")); }
    QString paymentDate() const { return childText(QStringLiteral("paymentDate")); }
    bool cashAccountingIndicator() const
    {
        return childBoolean(QStringLiteral("cashAccountingIndicator"));
    }
    QString invoiceAppearance() const { return childText(QStringLiteral("invoiceAppearance")); }
    // conventionalInvoiceInfo sits after invoiceAppearance and before additionalInvoiceData. It is
    // touched after setInvoiceAppearance, or after the last earlier setter the writer uses.
    ConventionalInvoiceInfoType conventionalInvoiceInfo() const
    {
        return ConventionalInvoiceInfoType(child(QStringLiteral("conventionalInvoiceInfo")));
    }
    // additionalInvoiceData has no wrapper: it repeats straight under invoiceDetail. That is why
    // this returns a TypedNodeList over the detail node itself, while the conventional lists get a
    // wrapper view of their own.
    AdditionalDataTypeList additionalInvoiceData() const
    {
        return {*this, QStringLiteral("additionalInvoiceData")};
    }

    void setInvoiceCategory(const QString& v)
    {
        setChildText(QStringLiteral("invoiceCategory"), v);
    }
    void setInvoiceDeliveryDate(const QString& v)
    {
        setChildText(QStringLiteral("invoiceDeliveryDate"), v);
    }
    void setInvoiceDeliveryPeriodStart(const QString& v)
    {
        setChildText(QStringLiteral("invoiceDeliveryPeriodStart"), v);
    }
    void setInvoiceDeliveryPeriodEnd(const QString& v)
    {
        setChildText(QStringLiteral("invoiceDeliveryPeriodEnd"), v);
    }
    void setInvoiceAccountingDeliveryDate(const QString& v)
    {
        setChildText(QStringLiteral("invoiceAccountingDeliveryDate"), v);
    }
    // The four indicator setters are booleans, and each is written only when called. An indicator
    // that is never set is absent rather than false.
    void setPeriodicalSettlement(bool v)
    {
        setChildBoolean(QStringLiteral("periodicalSettlement"), v);
    }
    void setSmallBusinessIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("smallBusinessIndicator"), v);
    }
    void setCurrencyCode(const QString& v) { setChildText(QStringLiteral("currencyCode"), v); }
    void setExchangeRate(const QString& v) { setChildText(QStringLiteral("exchangeRate"), v); }
    void setUtilitySettlementIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("utilitySettlementIndicator"), v);
    }
    void setSelfBillingIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("selfBillingIndicator"), v);
    }
    void setPaymentMethod(const QString& v) { setChildText(QStringLiteral("paymentMethod"), v); }
    void setPaymentDate(const QString& v) { setChildText(QStringLiteral("paymentDate"), v); }
    void setCashAccountingIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("cashAccountingIndicator"), v);
    }
    void setInvoiceAppearance(const QString& v)
    {
        setChildText(QStringLiteral("invoiceAppearance"), v);
    }
};

// Order is supplierInfo, customerInfo, fiscalRepresentativeInfo, invoiceDetail. Touching
// fiscalRepresentativeInfo() adds the element even if nothing is set inside it. So it is reached
// only when a representative is written, and invoiceDetail() is touched last.
class InvoiceHeadType : public Node {
public:
    InvoiceHeadType() = default;
    explicit InvoiceHeadType(const Node& n) : Node(n) {}

    SupplierInfoType supplierInfo() const
    {
        return SupplierInfoType(child(QStringLiteral("supplierInfo")));
    }
    CustomerInfoType customerInfo() const
    {
        return CustomerInfoType(child(QStringLiteral("customerInfo")));
    }
    FiscalRepresentativeType fiscalRepresentativeInfo() const
    {
        return FiscalRepresentativeType(child(QStringLiteral("fiscalRepresentativeInfo")));
    }
    InvoiceDetailType invoiceDetail() const
    {
        return InvoiceDetailType(child(QStringLiteral("invoiceDetail")));
    }
};

// Points a line at a line of another invoice. lineNumberReference is written unsigned, then
// lineOperation as text, in that order.
class LineModificationReferenceType : public Node {
public:
    LineModificationReferenceType() = default;
    explicit LineModificationReferenceType(const Node& n) : Node(n) {}

    quint32 lineNumberReference() const
    {
        return childUnsigned(QStringLiteral("lineNumberReference"));
    }
    QString lineOperation() const { return childText(QStringLiteral("lineOperation")); }

    void setLineNumberReference(quint32 v)
    {
        setChildUnsigned(QStringLiteral("lineNumberReference"), v);
    }
    void setLineOperation(const QString& v) { setChildText(QStringLiteral("lineOperation"), v); }
};

// Three text leaves: advanceOriginalInvoice, advancePaymentDate, advanceExchangeRate. The date and
// rate are not parsed here.
class AdvancePaymentDataType : public Node {
public:
    AdvancePaymentDataType() = default;
    explicit AdvancePaymentDataType(const Node& n) : Node(n) {}

    QString advanceOriginalInvoice() const
    {
        return childText(QStringLiteral("advanceOriginalInvoice"));
    }
    QString advancePaymentDate() const { return childText(QStringLiteral("advancePaymentDate")); }
    QString advanceExchangeRate() const { return childText(QStringLiteral("advanceExchangeRate")); }

    void setAdvanceOriginalInvoice(const QString& v)
    {
        setChildText(QStringLiteral("advanceOriginalInvoice"), v);
    }
    void setAdvancePaymentDate(const QString& v)
    {
        setChildText(QStringLiteral("advancePaymentDate"), v);
    }
    void setAdvanceExchangeRate(const QString& v)
    {
        setChildText(QStringLiteral("advanceExchangeRate"), v);
    }
};

// setAdvanceIndicator comes before advancePaymentData() in output order, so the indicator is set
// first. Touching advancePaymentData() first would place it ahead of advanceIndicator.
class AdvanceDataType : public Node {
public:
    AdvanceDataType() = default;
    explicit AdvanceDataType(const Node& n) : Node(n) {}

    bool advanceIndicator() const { return childBoolean(QStringLiteral("advanceIndicator")); }
    AdvancePaymentDataType advancePaymentData() const
    {
        return AdvancePaymentDataType(child(QStringLiteral("advancePaymentData")));
    }

    void setAdvanceIndicator(bool v) { setChildBoolean(QStringLiteral("advanceIndicator"), v); }
};

// discountValue and discountRate are text. Set description, value and rate in that order, skipping
// any that are absent.
class DiscountDataType : public Node {
public:
    DiscountDataType() = default;
    explicit DiscountDataType(const Node& n) : Node(n) {}

    QString discountDescription() const { return childText(QStringLiteral("discountDescription")); }
    QString discountValue() const { return childText(QStringLiteral("discountValue")); }
    QString discountRate() const { return childText(QStringLiteral("discountRate")); }

    void setDiscountDescription(const QString& v)
    {
        setChildText(QStringLiteral("discountDescription"), v);
    }
    void setDiscountValue(const QString& v) { setChildText(QStringLiteral("discountValue"), v); }
    void setDiscountRate(const QString& v) { setChildText(QStringLiteral("discountRate"), v); }
};

// A line's net amount in invoice currency, then in forint. Both are text and both setters are
// called in that order.
class LineNetAmountDataType : public Node {
public:
    LineNetAmountDataType() = default;
    explicit LineNetAmountDataType(const Node& n) : Node(n) {}

    QString lineNetAmount() const { return childText(QStringLiteral("lineNetAmount")); }
    QString lineNetAmountHUF() const { return childText(QStringLiteral("lineNetAmountHUF")); }

    void setLineNetAmount(const QString& v) { setChildText(QStringLiteral("lineNetAmount"), v); }
    void setLineNetAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("lineNetAmountHUF"), v);
    }
};

// The schema leaf is named "case", a C++ keyword, so the getter is caseValue() while the setter
// keeps the name setCase(). Used for vatExemption and vatOutOfScope, with case before reason.
class DetailedReasonType : public Node {
public:
    DetailedReasonType() = default;
    explicit DetailedReasonType(const Node& n) : Node(n) {}

    QString caseValue() const { return childText(QStringLiteral("case")); }
    QString reason() const { return childText(QStringLiteral("reason")); }

    void setCase(const QString& v) { setChildText(QStringLiteral("case"), v); }
    void setReason(const QString& v) { setChildText(QStringLiteral("reason"), v); }
};

// Also names its leaf "case" through caseValue(). vatRate comes before case.
class VatAmountMismatchType : public Node {
public:
    VatAmountMismatchType() = default;
    explicit VatAmountMismatchType(const Node& n) : Node(n) {}

    QString vatRate() const { return childText(QStringLiteral("vatRate")); }
    QString caseValue() const { return childText(QStringLiteral("case")); }

    void setVatRate(const QString& v) { setChildText(QStringLiteral("vatRate"), v); }
    void setCase(const QString& v) { setChildText(QStringLiteral("case"), v); }
};

// Describes a VAT rate in one of several forms, from vatPercentage to noVatCharge. A writer
// touches just one member. The reason accessors create their element on use like the setters do,
// so touching two forms leaves two elements.
class VatRateType : public Node {
public:
    VatRateType() = default;
    explicit VatRateType(const Node& n) : Node(n) {}

    QString vatPercentage() const { return childText(QStringLiteral("vatPercentage")); }
    QString vatContent() const { return childText(QStringLiteral("vatContent")); }
    // vatExemption and vatOutOfScope both return DetailedReasonType; only the element name
    // differs.
    DetailedReasonType vatExemption() const
    {
        return DetailedReasonType(child(QStringLiteral("vatExemption")));
    }
    DetailedReasonType vatOutOfScope() const
    {
        return DetailedReasonType(child(QStringLiteral("vatOutOfScope")));
    }
    bool vatDomesticReverseCharge() const
    {
        return childBoolean(QStringLiteral("vatDomesticReverseCharge"));
    }
    QString marginSchemeIndicator() const
    {
        return childText(QStringLiteral("marginSchemeIndicator"));
    }
    VatAmountMismatchType vatAmountMismatch() const
    {
        return VatAmountMismatchType(child(QStringLiteral("vatAmountMismatch")));
    }
    bool noVatCharge() const { return childBoolean(QStringLiteral("noVatCharge")); }

    void setVatPercentage(const QString& v) { setChildText(QStringLiteral("vatPercentage"), v); }
    void setVatContent(const QString& v) { setChildText(QStringLiteral("vatContent"), v); }
    void setVatDomesticReverseCharge(bool v)
    {
        setChildBoolean(QStringLiteral("vatDomesticReverseCharge"), v);
    }
    void setMarginSchemeIndicator(const QString& v)
    {
        setChildText(QStringLiteral("marginSchemeIndicator"), v);
    }
    void setNoVatCharge(bool v) { setChildBoolean(QStringLiteral("noVatCharge"), v); }
};

// The VAT amount of a line in invoice currency, then in forint, both as text.
class LineVatDataType : public Node {
public:
    LineVatDataType() = default;
    explicit LineVatDataType(const Node& n) : Node(n) {}

    QString lineVatAmount() const { return childText(QStringLiteral("lineVatAmount")); }
    QString lineVatAmountHUF() const { return childText(QStringLiteral("lineVatAmountHUF")); }

    void setLineVatAmount(const QString& v) { setChildText(QStringLiteral("lineVatAmount"), v); }
    void setLineVatAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("lineVatAmountHUF"), v);
    }
};

// The gross amount of a line in invoice currency, then in forint, both as text.
class LineGrossAmountDataType : public Node {
public:
    LineGrossAmountDataType() = default;
    explicit LineGrossAmountDataType(const Node& n) : Node(n) {}

    QString lineGrossAmountNormal() const
    {
        return childText(QStringLiteral("lineGrossAmountNormal"));
    }
    QString lineGrossAmountNormalHUF() const
    {
        return childText(QStringLiteral("lineGrossAmountNormalHUF"));
    }

    void setLineGrossAmountNormal(const QString& v)
    {
        setChildText(QStringLiteral("lineGrossAmountNormal"), v);
    }
    void setLineGrossAmountNormalHUF(const QString& v)
    {
        setChildText(QStringLiteral("lineGrossAmountNormalHUF"), v);
    }
};

// The full amount block of a line, in the order net data, VAT rate, VAT data, gross data. A writer
// touches lineNetAmountData() before lineVatRate(), and lineGrossAmountData() last.
class LineAmountsNormalType : public Node {
public:
    LineAmountsNormalType() = default;
    explicit LineAmountsNormalType(const Node& n) : Node(n) {}

    LineNetAmountDataType lineNetAmountData() const
    {
        return LineNetAmountDataType(child(QStringLiteral("lineNetAmountData")));
    }
    VatRateType lineVatRate() const { return VatRateType(child(QStringLiteral("lineVatRate"))); }
    LineVatDataType lineVatData() const
    {
        return LineVatDataType(child(QStringLiteral("lineVatData")));
    }
    LineGrossAmountDataType lineGrossAmountData() const
    {
        return LineGrossAmountDataType(child(QStringLiteral("lineGrossAmountData")));
    }
};

// The shorter amount block of a line: the rate view first, then the two gross texts. lineVatRate()
// is touched before setLineGrossAmountSimplified.
class LineAmountsSimplifiedType : public Node {
public:
    LineAmountsSimplifiedType() = default;
    explicit LineAmountsSimplifiedType(const Node& n) : Node(n) {}

    VatRateType lineVatRate() const { return VatRateType(child(QStringLiteral("lineVatRate"))); }
    QString lineGrossAmountSimplified() const
    {
        return childText(QStringLiteral("lineGrossAmountSimplified"));
    }
    QString lineGrossAmountSimplifiedHUF() const
    {
        return childText(QStringLiteral("lineGrossAmountSimplifiedHUF"));
    }

    void setLineGrossAmountSimplified(const QString& v)
    {
        setChildText(QStringLiteral("lineGrossAmountSimplified"), v);
    }
    void setLineGrossAmountSimplifiedHUF(const QString& v)
    {
        setChildText(QStringLiteral("lineGrossAmountSimplifiedHUF"), v);
    }
};

// Per-line exchange rate and delivery date, both text, in that order.
class AggregateInvoiceLineDataType : public Node {
public:
    AggregateInvoiceLineDataType() = default;
    explicit AggregateInvoiceLineDataType(const Node& n) : Node(n) {}

    QString lineExchangeRate() const { return childText(QStringLiteral("lineExchangeRate")); }
    QString lineDeliveryDate() const { return childText(QStringLiteral("lineDeliveryDate")); }

    void setLineExchangeRate(const QString& v)
    {
        setChildText(QStringLiteral("lineExchangeRate"), v);
    }
    void setLineDeliveryDate(const QString& v)
    {
        setChildText(QStringLiteral("lineDeliveryDate"), v);
    }
};

// engineCapacity, enginePower and kms are text, so no numeric range is checked here.
class VehicleType : public Node {
public:
    VehicleType() = default;
    explicit VehicleType(const Node& n) : Node(n) {}

    QString engineCapacity() const { return childText(QStringLiteral("engineCapacity")); }
    QString enginePower() const { return childText(QStringLiteral("enginePower")); }
    QString kms() const { return childText(QStringLiteral("kms")); }

    void setEngineCapacity(const QString& v) { setChildText(QStringLiteral("engineCapacity"), v); }
    void setEnginePower(const QString& v) { setChildText(QStringLiteral("enginePower"), v); }
    void setKms(const QString& v) { setChildText(QStringLiteral("kms"), v); }
};

// length and sailedHours are text; activityReferred sits between them as a boolean, so it is set
// after setLength.
class VesselType : public Node {
public:
    VesselType() = default;
    explicit VesselType(const Node& n) : Node(n) {}

    QString length() const { return childText(QStringLiteral("length")); }
    bool activityReferred() const { return childBoolean(QStringLiteral("activityReferred")); }
    QString sailedHours() const { return childText(QStringLiteral("sailedHours")); }

    void setLength(const QString& v) { setChildText(QStringLiteral("length"), v); }
    void setActivityReferred(bool v) { setChildBoolean(QStringLiteral("activityReferred"), v); }
    void setSailedHours(const QString& v) { setChildText(QStringLiteral("sailedHours"), v); }
};

// takeOffWeight, airCargo and operationHours in that order; airCargo is the only boolean.
class AircraftType : public Node {
public:
    AircraftType() = default;
    explicit AircraftType(const Node& n) : Node(n) {}

    QString takeOffWeight() const { return childText(QStringLiteral("takeOffWeight")); }
    bool airCargo() const { return childBoolean(QStringLiteral("airCargo")); }
    QString operationHours() const { return childText(QStringLiteral("operationHours")); }

    void setTakeOffWeight(const QString& v) { setChildText(QStringLiteral("takeOffWeight"), v); }
    void setAirCargo(bool v) { setChildBoolean(QStringLiteral("airCargo"), v); }
    void setOperationHours(const QString& v) { setChildText(QStringLiteral("operationHours"), v); }
};

// brand, serialNum, engineNum and firstEntryIntoService come first, then one of vehicle(),
// vessel() or aircraft(). Touching more than one adds each, since every accessor creates its
// element.
class NewTransportMeanType : public Node {
public:
    NewTransportMeanType() = default;
    explicit NewTransportMeanType(const Node& n) : Node(n) {}

    QString brand() const { return childText(QStringLiteral("brand")); }
    QString serialNum() const { return childText(QStringLiteral("serialNum")); }
    QString engineNum() const { return childText(QStringLiteral("engineNum")); }
    QString firstEntryIntoService() const
    {
        return childText(QStringLiteral("firstEntryIntoService"));
    }
    VehicleType vehicle() const { return VehicleType(child(QStringLiteral("vehicle"))); }
    VesselType vessel() const { return VesselType(child(QStringLiteral("vessel"))); }
    AircraftType aircraft() const { return AircraftType(child(QStringLiteral("aircraft"))); }

    void setBrand(const QString& v) { setChildText(QStringLiteral("brand"), v); }
    void setSerialNum(const QString& v) { setChildText(QStringLiteral("serialNum"), v); }
    void setEngineNum(const QString& v) { setChildText(QStringLiteral("engineNum"), v); }
    void setFirstEntryIntoService(const QString& v)
    {
        setChildText(QStringLiteral("firstEntryIntoService"), v);
    }
};

// purchaseLocation itself is named without a namespace argument. The SimpleAddressType it returns
// puts its parts in the base namespace. It comes first, so it is touched before setPurchaseDate.
class DieselOilPurchaseType : public Node {
public:
    DieselOilPurchaseType() = default;
    explicit DieselOilPurchaseType(const Node& n) : Node(n) {}

    SimpleAddressType purchaseLocation() const
    {
        return SimpleAddressType(child(QStringLiteral("purchaseLocation")));
    }
    QString purchaseDate() const { return childText(QStringLiteral("purchaseDate")); }
    QString vehicleRegistrationNumber() const
    {
        return childText(QStringLiteral("vehicleRegistrationNumber"));
    }
    QString dieselOilQuantity() const { return childText(QStringLiteral("dieselOilQuantity")); }

    void setPurchaseDate(const QString& v) { setChildText(QStringLiteral("purchaseDate"), v); }
    void setVehicleRegistrationNumber(const QString& v)
    {
        setChildText(QStringLiteral("vehicleRegistrationNumber"), v);
    }
    void setDieselOilQuantity(const QString& v)
    {
        setChildText(QStringLiteral("dieselOilQuantity"), v);
    }
};

// takeoverReason, then takeoverAmount, both text.
class ProductFeeTakeoverDataType : public Node {
public:
    ProductFeeTakeoverDataType() = default;
    explicit ProductFeeTakeoverDataType(const Node& n) : Node(n) {}

    QString takeoverReason() const { return childText(QStringLiteral("takeoverReason")); }
    QString takeoverAmount() const { return childText(QStringLiteral("takeoverAmount")); }

    void setTakeoverReason(const QString& v) { setChildText(QStringLiteral("takeoverReason"), v); }
    void setTakeoverAmount(const QString& v) { setChildText(QStringLiteral("takeoverAmount"), v); }
};

// productStream, then productFeeWeight, both text.
class CustomerDeclarationType : public Node {
public:
    CustomerDeclarationType() = default;
    explicit CustomerDeclarationType(const Node& n) : Node(n) {}

    QString productStream() const { return childText(QStringLiteral("productStream")); }
    QString productFeeWeight() const { return childText(QStringLiteral("productFeeWeight")); }

    void setProductStream(const QString& v) { setChildText(QStringLiteral("productStream"), v); }
    void setProductFeeWeight(const QString& v)
    {
        setChildText(QStringLiteral("productFeeWeight"), v);
    }
};

// Two alternatives, productFeeTakeoverData and customerDeclaration. Only the one being written is
// touched, since either accessor adds its element.
class ProductFeeClauseType : public Node {
public:
    ProductFeeClauseType() = default;
    explicit ProductFeeClauseType(const Node& n) : Node(n) {}

    ProductFeeTakeoverDataType productFeeTakeoverData() const
    {
        return ProductFeeTakeoverDataType(child(QStringLiteral("productFeeTakeoverData")));
    }
    CustomerDeclarationType customerDeclaration() const
    {
        return CustomerDeclarationType(child(QStringLiteral("customerDeclaration")));
    }
};

// Wrapper with repeated referenceToOtherLine items handled as unsigned numbers by
// UnsignedNodeList. These match the unsigned lineNumber of LineType.
class ReferencesToOtherLinesType : public Node, public UnsignedNodeList {
public:
    ReferencesToOtherLinesType() = default;
    explicit ReferencesToOtherLinesType(const Node& n)
        : Node(n), UnsignedNodeList(n, QStringLiteral("referenceToOtherLine"))
    {
    }
};

// productCodeCategory comes first, then productCodeValue or productCodeOwnValue. Setting both of
// the last two writes both.
class ProductCodeType : public Node {
public:
    ProductCodeType() = default;
    explicit ProductCodeType(const Node& n) : Node(n) {}

    QString productCodeCategory() const { return childText(QStringLiteral("productCodeCategory")); }
    QString productCodeValue() const { return childText(QStringLiteral("productCodeValue")); }
    QString productCodeOwnValue() const { return childText(QStringLiteral("productCodeOwnValue")); }

    void setProductCodeCategory(const QString& v)
    {
        setChildText(QStringLiteral("productCodeCategory"), v);
    }
    void setProductCodeValue(const QString& v)
    {
        setChildText(QStringLiteral("productCodeValue"), v);
    }
    void setProductCodeOwnValue(const QString& v)
    {
        setChildText(QStringLiteral("productCodeOwnValue"), v);
    }
};

// Same two-base pattern as the text lists, but the items are ProductCodeType views named
// productCode. Each item is reached as a typed node rather than a string.
class ProductCodesType : public Node, public TypedNodeList<ProductCodeType> {
public:
    ProductCodesType() = default;
    explicit ProductCodesType(const Node& n)
        : Node(n), TypedNodeList<ProductCodeType>(n, QStringLiteral("productCode"))
    {
    }
};

// productFeeCode() is touched first to place the code view. Then quantity, measuring unit, rate
// and amount are set in that order, all as text.
class ProductFeeDataType : public Node {
public:
    ProductFeeDataType() = default;
    explicit ProductFeeDataType(const Node& n) : Node(n) {}

    ProductCodeType productFeeCode() const
    {
        return ProductCodeType(child(QStringLiteral("productFeeCode")));
    }
    QString productFeeQuantity() const { return childText(QStringLiteral("productFeeQuantity")); }
    QString productFeeMeasuringUnit() const
    {
        return childText(QStringLiteral("productFeeMeasuringUnit"));
    }
    QString productFeeRate() const { return childText(QStringLiteral("productFeeRate")); }
    QString productFeeAmount() const { return childText(QStringLiteral("productFeeAmount")); }

    void setProductFeeQuantity(const QString& v)
    {
        setChildText(QStringLiteral("productFeeQuantity"), v);
    }
    void setProductFeeMeasuringUnit(const QString& v)
    {
        setChildText(QStringLiteral("productFeeMeasuringUnit"), v);
    }
    void setProductFeeRate(const QString& v) { setChildText(QStringLiteral("productFeeRate"), v); }
    void setProductFeeAmount(const QString& v)
    {
        setChildText(QStringLiteral("productFeeAmount"), v);
    }
};

using ProductFeeDataTypeList = TypedNodeList<ProductFeeDataType>;

// One invoice line. Output order follows the members from lineNumber to additionalLineData.
// Setters and accessors interleave in that sequence, so a writer calls setLineNumber first, then
// the accessors and setters it needs, each in turn.
class LineType : public Node {
public:
    LineType() = default;
    explicit LineType(const Node& n) : Node(n) {}

    // lineNumber is unsigned, through childUnsigned and setChildUnsigned, and
    // referencesToOtherLines items point at these numbers.
    quint32 lineNumber() const { return childUnsigned(QStringLiteral("lineNumber")); }
    LineModificationReferenceType lineModificationReference() const
    {
        return LineModificationReferenceType(child(QStringLiteral("lineModificationReference")));
    }
    ReferencesToOtherLinesType referencesToOtherLines() const
    {
        return ReferencesToOtherLinesType(child(QStringLiteral("referencesToOtherLines")));
    }
    AdvanceDataType advanceData() const
    {
        return AdvanceDataType(child(QStringLiteral("advanceData")));
    }
    ProductCodesType productCodes() const
    {
        return ProductCodesType(child(QStringLiteral("productCodes")));
    }
    bool lineExpressionIndicator() const
    {
        return childBoolean(QStringLiteral("lineExpressionIndicator"));
    }
    QString lineNatureIndicator() const { return childText(QStringLiteral("lineNatureIndicator")); }
    QString lineDescription() const { return childText(QStringLiteral("lineDescription")); }
    QString quantity() const { return childText(QStringLiteral("quantity")); }
    QString unitOfMeasure() const { return childText(QStringLiteral("unitOfMeasure")); }
    QString unitOfMeasureOwn() const { return childText(QStringLiteral("unitOfMeasureOwn")); }
    QString unitPrice() const { return childText(QStringLiteral("unitPrice")); }
    QString unitPriceHUF() const { return childText(QStringLiteral("unitPriceHUF")); }
    DiscountDataType lineDiscountData() const
    {
        return DiscountDataType(child(QStringLiteral("lineDiscountData")));
    }
    // lineAmountsNormal and lineAmountsSimplified are alternatives. Touching both would write both
    // blocks, since each accessor creates its element.
    LineAmountsNormalType lineAmountsNormal() const
    {
        return LineAmountsNormalType(child(QStringLiteral("lineAmountsNormal")));
    }
    LineAmountsSimplifiedType lineAmountsSimplified() const
    {
        return LineAmountsSimplifiedType(child(QStringLiteral("lineAmountsSimplified")));
    }
    bool intermediatedService() const
    {
        return childBoolean(QStringLiteral("intermediatedService"));
    }
    AggregateInvoiceLineDataType aggregateInvoiceLineData() const
    {
        return AggregateInvoiceLineDataType(child(QStringLiteral("aggregateInvoiceLineData")));
    }
    NewTransportMeanType newTransportMean() const
    {
        return NewTransportMeanType(child(QStringLiteral("newTransportMean")));
    }
    bool depositIndicator() const { return childBoolean(QStringLiteral("depositIndicator")); }
    bool obligatedForProductFee() const
    {
        return childBoolean(QStringLiteral("obligatedForProductFee"));
    }
    // GPCExcise keeps the schema's capitalised spelling, unlike the other members.
    QString GPCExcise() const { return childText(QStringLiteral("GPCExcise")); }
    DieselOilPurchaseType dieselOilPurchase() const
    {
        return DieselOilPurchaseType(child(QStringLiteral("dieselOilPurchase")));
    }
    bool netaDeclaration() const { return childBoolean(QStringLiteral("netaDeclaration")); }
    ProductFeeClauseType productFeeClause() const
    {
        return ProductFeeClauseType(child(QStringLiteral("productFeeClause")));
    }
    // lineProductFeeContent and additionalLineData repeat directly under the line with no wrapper.
    // So they are TypedNodeLists over this node rather than child views.
    ProductFeeDataTypeList lineProductFeeContent() const
    {
        return {*this, QStringLiteral("lineProductFeeContent")};
    }
    // conventionalLineInfo reuses ConventionalInvoiceInfoType under a line-level element name, so
    // the same lists are available per line.
    ConventionalInvoiceInfoType conventionalLineInfo() const
    {
        return ConventionalInvoiceInfoType(child(QStringLiteral("conventionalLineInfo")));
    }
    AdditionalDataTypeList additionalLineData() const
    {
        return {*this, QStringLiteral("additionalLineData")};
    }

    // The setters below are grouped by kind, not by output order. setLineExpressionIndicator, for
    // example, belongs after productCodes() and before setLineNatureIndicator, even though it is
    // declared here after setLineNumber.
    void setLineNumber(quint32 v) { setChildUnsigned(QStringLiteral("lineNumber"), v); }
    void setLineExpressionIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("lineExpressionIndicator"), v);
    }
    void setLineNatureIndicator(const QString& v)
    {
        setChildText(QStringLiteral("lineNatureIndicator"), v);
    }
    void setLineDescription(const QString& v)
    {
        setChildText(QStringLiteral("lineDescription"), v);
    }
    void setQuantity(const QString& v) { setChildText(QStringLiteral("quantity"), v); }
    void setUnitOfMeasure(const QString& v) { setChildText(QStringLiteral("unitOfMeasure"), v); }
    void setUnitOfMeasureOwn(const QString& v)
    {
        setChildText(QStringLiteral("unitOfMeasureOwn"), v);
    }
    void setUnitPrice(const QString& v) { setChildText(QStringLiteral("unitPrice"), v); }
    void setUnitPriceHUF(const QString& v) { setChildText(QStringLiteral("unitPriceHUF"), v); }
    void setIntermediatedService(bool v)
    {
        setChildBoolean(QStringLiteral("intermediatedService"), v);
    }
    void setDepositIndicator(bool v) { setChildBoolean(QStringLiteral("depositIndicator"), v); }
    void setObligatedForProductFee(bool v)
    {
        setChildBoolean(QStringLiteral("obligatedForProductFee"), v);
    }
    void setGPCExcise(const QString& v) { setChildText(QStringLiteral("GPCExcise"), v); }
    void setNetaDeclaration(bool v) { setChildBoolean(QStringLiteral("netaDeclaration"), v); }
};

using LineTypeList = TypedNodeList<LineType>;

// mergedItemIndicator precedes the lines, so setMergedItemIndicator is called before any line is
// added. Otherwise the indicator would follow the lines.
class LinesType : public Node {
public:
    LinesType() = default;
    explicit LinesType(const Node& n) : Node(n) {}

    bool mergedItemIndicator() const { return childBoolean(QStringLiteral("mergedItemIndicator")); }
    // The line items repeat directly under invoiceLines, so the list is built over this node with
    // the item name "line".
    LineTypeList line() const { return {*this, QStringLiteral("line")}; }

    void setMergedItemIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("mergedItemIndicator"), v);
    }
};

// Net total of one rate group in invoice currency, then in forint, both text.
class VatRateNetDataType : public Node {
public:
    VatRateNetDataType() = default;
    explicit VatRateNetDataType(const Node& n) : Node(n) {}

    QString vatRateNetAmount() const { return childText(QStringLiteral("vatRateNetAmount")); }
    QString vatRateNetAmountHUF() const { return childText(QStringLiteral("vatRateNetAmountHUF")); }

    void setVatRateNetAmount(const QString& v)
    {
        setChildText(QStringLiteral("vatRateNetAmount"), v);
    }
    void setVatRateNetAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("vatRateNetAmountHUF"), v);
    }
};

// VAT total of one rate group in invoice currency, then in forint, both text.
class VatRateVatDataType : public Node {
public:
    VatRateVatDataType() = default;
    explicit VatRateVatDataType(const Node& n) : Node(n) {}

    QString vatRateVatAmount() const { return childText(QStringLiteral("vatRateVatAmount")); }
    QString vatRateVatAmountHUF() const { return childText(QStringLiteral("vatRateVatAmountHUF")); }

    void setVatRateVatAmount(const QString& v)
    {
        setChildText(QStringLiteral("vatRateVatAmount"), v);
    }
    void setVatRateVatAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("vatRateVatAmountHUF"), v);
    }
};

// Gross total of one rate group in invoice currency, then in forint, both text.
class VatRateGrossDataType : public Node {
public:
    VatRateGrossDataType() = default;
    explicit VatRateGrossDataType(const Node& n) : Node(n) {}

    QString vatRateGrossAmount() const { return childText(QStringLiteral("vatRateGrossAmount")); }
    QString vatRateGrossAmountHUF() const
    {
        return childText(QStringLiteral("vatRateGrossAmountHUF"));
    }

    void setVatRateGrossAmount(const QString& v)
    {
        setChildText(QStringLiteral("vatRateGrossAmount"), v);
    }
    void setVatRateGrossAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("vatRateGrossAmountHUF"), v);
    }
};

// One rate group of the summary. vatRate() is touched first, then the net, VAT and gross views in
// that order.
class SummaryByVatRateType : public Node {
public:
    SummaryByVatRateType() = default;
    explicit SummaryByVatRateType(const Node& n) : Node(n) {}

    VatRateType vatRate() const { return VatRateType(child(QStringLiteral("vatRate"))); }
    VatRateNetDataType vatRateNetData() const
    {
        return VatRateNetDataType(child(QStringLiteral("vatRateNetData")));
    }
    VatRateVatDataType vatRateVatData() const
    {
        return VatRateVatDataType(child(QStringLiteral("vatRateVatData")));
    }
    VatRateGrossDataType vatRateGrossData() const
    {
        return VatRateGrossDataType(child(QStringLiteral("vatRateGrossData")));
    }
};

using SummaryByVatRateTypeList = TypedNodeList<SummaryByVatRateType>;

// The summaryByVatRate items come before the four invoice totals. So all rate groups are added
// before setInvoiceNetAmount is called, or the totals would land between groups.
class SummaryNormalType : public Node {
public:
    SummaryNormalType() = default;
    explicit SummaryNormalType(const Node& n) : Node(n) {}

    SummaryByVatRateTypeList summaryByVatRate() const
    {
        return {*this, QStringLiteral("summaryByVatRate")};
    }
    // Totals are text in invoice currency and in forint, set net, net forint, VAT, VAT forint, in
    // that order.
    QString invoiceNetAmount() const { return childText(QStringLiteral("invoiceNetAmount")); }
    QString invoiceNetAmountHUF() const { return childText(QStringLiteral("invoiceNetAmountHUF")); }
    QString invoiceVatAmount() const { return childText(QStringLiteral("invoiceVatAmount")); }
    QString invoiceVatAmountHUF() const { return childText(QStringLiteral("invoiceVatAmountHUF")); }

    void setInvoiceNetAmount(const QString& v)
    {
        setChildText(QStringLiteral("invoiceNetAmount"), v);
    }
    void setInvoiceNetAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("invoiceNetAmountHUF"), v);
    }
    void setInvoiceVatAmount(const QString& v)
    {
        setChildText(QStringLiteral("invoiceVatAmount"), v);
    }
    void setInvoiceVatAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("invoiceVatAmountHUF"), v);
    }
};

// The invoice's gross total in invoice currency, then in forint.
class SummaryGrossDataType : public Node {
public:
    SummaryGrossDataType() = default;
    explicit SummaryGrossDataType(const Node& n) : Node(n) {}

    QString invoiceGrossAmount() const { return childText(QStringLiteral("invoiceGrossAmount")); }
    QString invoiceGrossAmountHUF() const
    {
        return childText(QStringLiteral("invoiceGrossAmountHUF"));
    }

    void setInvoiceGrossAmount(const QString& v)
    {
        setChildText(QStringLiteral("invoiceGrossAmount"), v);
    }
    void setInvoiceGrossAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("invoiceGrossAmountHUF"), v);
    }
};

// One simplified summary group: the rate view first, then the VAT-content gross amount in invoice
// currency and in forint.
class SummarySimplifiedType : public Node {
public:
    SummarySimplifiedType() = default;
    explicit SummarySimplifiedType(const Node& n) : Node(n) {}

    VatRateType vatRate() const { return VatRateType(child(QStringLiteral("vatRate"))); }
    QString vatContentGrossAmount() const
    {
        return childText(QStringLiteral("vatContentGrossAmount"));
    }
    QString vatContentGrossAmountHUF() const
    {
        return childText(QStringLiteral("vatContentGrossAmountHUF"));
    }

    void setVatContentGrossAmount(const QString& v)
    {
        setChildText(QStringLiteral("vatContentGrossAmount"), v);
    }
    void setVatContentGrossAmountHUF(const QString& v)
    {
        setChildText(QStringLiteral("vatContentGrossAmountHUF"), v);
    }
};

using SummarySimplifiedTypeList = TypedNodeList<SummarySimplifiedType>;

// summaryNormal() or the summarySimplified list comes first, then summaryGrossData() last.
// Touching summaryGrossData() before either would put it ahead of them.
class SummaryType : public Node {
public:
    SummaryType() = default;
    explicit SummaryType(const Node& n) : Node(n) {}

    SummaryNormalType summaryNormal() const
    {
        return SummaryNormalType(child(QStringLiteral("summaryNormal")));
    }
    // summarySimplified repeats directly under invoiceSummary, so it is a list over this node
    // rather than a wrapper view.
    SummarySimplifiedTypeList summarySimplified() const
    {
        return {*this, QStringLiteral("summarySimplified")};
    }
    SummaryGrossDataType summaryGrossData() const
    {
        return SummaryGrossDataType(child(QStringLiteral("summaryGrossData")));
    }
};

// Order is evidenceDocumentNo, evidenceDocumentDate, obligatedName, then the obligatedAddress and
// obligatedTaxNumber views. The three setters are called before the two accessors.
class PaymentEvidenceDocumentDataType : public Node {
public:
    PaymentEvidenceDocumentDataType() = default;
    explicit PaymentEvidenceDocumentDataType(const Node& n) : Node(n) {}

    QString evidenceDocumentNo() const { return childText(QStringLiteral("evidenceDocumentNo")); }
    QString evidenceDocumentDate() const
    {
        return childText(QStringLiteral("evidenceDocumentDate"));
    }
    QString obligatedName() const { return childText(QStringLiteral("obligatedName")); }
    AddressType obligatedAddress() const
    {
        return AddressType(child(QStringLiteral("obligatedAddress")));
    }
    TaxNumberType obligatedTaxNumber() const
    {
        return TaxNumberType(child(QStringLiteral("obligatedTaxNumber")));
    }

    void setEvidenceDocumentNo(const QString& v)
    {
        setChildText(QStringLiteral("evidenceDocumentNo"), v);
    }
    void setEvidenceDocumentDate(const QString& v)
    {
        setChildText(QStringLiteral("evidenceDocumentDate"), v);
    }
    void setObligatedName(const QString& v) { setChildText(QStringLiteral("obligatedName"), v); }
};

// productFeeOperation, the repeated productFeeData items, productChargeSum, then
// paymentEvidenceDocumentData. setProductChargeSum follows the last productFeeData item.
class ProductFeeSummaryType : public Node {
public:
    ProductFeeSummaryType() = default;
    explicit ProductFeeSummaryType(const Node& n) : Node(n) {}

    QString productFeeOperation() const { return childText(QStringLiteral("productFeeOperation")); }
    ProductFeeDataTypeList productFeeData() const
    {
        return {*this, QStringLiteral("productFeeData")};
    }
    QString productChargeSum() const { return childText(QStringLiteral("productChargeSum")); }
    PaymentEvidenceDocumentDataType paymentEvidenceDocumentData() const
    {
        return PaymentEvidenceDocumentDataType(
            child(QStringLiteral("paymentEvidenceDocumentData")));
    }

    void setProductFeeOperation(const QString& v)
    {
        setChildText(QStringLiteral("productFeeOperation"), v);
    }
    void setProductChargeSum(const QString& v)
    {
        setChildText(QStringLiteral("productChargeSum"), v);
    }
};

using ProductFeeSummaryTypeList = TypedNodeList<ProductFeeSummaryType>;

// Order is invoiceReference, invoiceHead, invoiceLines, productFeeSummary, invoiceSummary.
// Touching invoiceReference() adds it, so it is reached only for an invoice that refers to another
// one, and before invoiceHead().
class InvoiceType : public Node {
public:
    InvoiceType() = default;
    explicit InvoiceType(const Node& n) : Node(n) {}

    InvoiceReferenceType invoiceReference() const
    {
        return InvoiceReferenceType(child(QStringLiteral("invoiceReference")));
    }
    InvoiceHeadType invoiceHead() const
    {
        return InvoiceHeadType(child(QStringLiteral("invoiceHead")));
    }
    LinesType invoiceLines() const { return LinesType(child(QStringLiteral("invoiceLines"))); }
    ProductFeeSummaryTypeList productFeeSummary() const
    {
        return {*this, QStringLiteral("productFeeSummary")};
    }
    SummaryType invoiceSummary() const
    {
        return SummaryType(child(QStringLiteral("invoiceSummary")));
    }
};

// setBatchIndex comes before invoice() so the index is written ahead of the invoice element.
class BatchInvoiceType : public Node {
public:
    BatchInvoiceType() = default;
    explicit BatchInvoiceType(const Node& n) : Node(n) {}

    // batchIndex is a signed 32-bit integer, like modificationIndex.
    qint32 batchIndex() const { return childInteger(QStringLiteral("batchIndex")); }
    InvoiceType invoice() const { return InvoiceType(child(QStringLiteral("invoice"))); }

    void setBatchIndex(qint32 v) { setChildInteger(QStringLiteral("batchIndex"), v); }
};

using BatchInvoiceTypeList = TypedNodeList<BatchInvoiceType>;

// Holds either one invoice or a list of batchInvoice items repeated directly under invoiceMain.
// The writer uses one of the two members.
class InvoiceMainType : public Node {
public:
    InvoiceMainType() = default;
    explicit InvoiceMainType(const Node& n) : Node(n) {}

    InvoiceType invoice() const { return InvoiceType(child(QStringLiteral("invoice"))); }
    BatchInvoiceTypeList batchInvoice() const { return {*this, QStringLiteral("batchInvoice")}; }
};

// invoiceNumber, invoiceIssueDate and completenessIndicator are set before invoiceMain() is
// touched, since invoiceMain comes last.
class InvoiceDataType : public Node {
public:
    InvoiceDataType() = default;
    explicit InvoiceDataType(const Node& n) : Node(n) {}

    QString invoiceNumber() const { return childText(QStringLiteral("invoiceNumber")); }
    QString invoiceIssueDate() const { return childText(QStringLiteral("invoiceIssueDate")); }
    bool completenessIndicator() const
    {
        return childBoolean(QStringLiteral("completenessIndicator"));
    }
    InvoiceMainType invoiceMain() const
    {
        return InvoiceMainType(child(QStringLiteral("invoiceMain")));
    }

    void setInvoiceNumber(const QString& v) { setChildText(QStringLiteral("invoiceNumber"), v); }
    void setInvoiceIssueDate(const QString& v)
    {
        setChildText(QStringLiteral("invoiceIssueDate"), v);
    }
    void setCompletenessIndicator(bool v)
    {
        setChildBoolean(QStringLiteral("completenessIndicator"), v);
    }
};

// Adds nothing to InvoiceDataType. It names the type of the document's root, which
// newInvoiceData() returns.
class InvoiceData : public InvoiceDataType {
public:
    InvoiceData() = default;
    explicit InvoiceData(const Node& n) : InvoiceDataType(n) {}
};


/// A new document: InvoiceData in the data namespace, "dmbase" declared for the base one.
/// The document lives as long as any of its nodes is held.
InvoiceData newInvoiceData();

} // namespace nav::szamlaadat
