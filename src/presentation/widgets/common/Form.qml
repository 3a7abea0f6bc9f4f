import QtQuick

// Groups form fields for validation on demand: `validate()` checks every CustomTextFormField
// inside, shows each one's message, and answers whether all are valid.
Item {
    id: root

    implicitWidth: childrenRect.width
    implicitHeight: childrenRect.height

    function fields() {
        const found = [];
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.isFormField === true)
                    found.push(child);
                visit(child);
            }
        };
        visit(root);
        return found;
    }

    function validate() {
        let valid = true;
        for (const field of fields()) {
            if (!field.validate())
                valid = false;
        }
        return valid;
    }

    function reset() {
        for (const field of fields())
            field.reset();
    }
}
